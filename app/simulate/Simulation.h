#pragma once
#include <string>

#include "app/CommandLine.h"

// A balance run: each player of this run's shard auto-plays in its own worker process (`self` autoplay) with its
// own temporary data folder, at most `jobs` at a time. The workers' reports are joined in player order into the
// results file and summarised. A worker that fails or is killed fails the run: the others are stopped, its cause is
// printed and no results file is written. Returns the exit status.
int RunSimulate(const HostOptions& host, const SimulateOptions& options, const std::string& self);
// Joins the results files of a run's shards into one, refusing an incomplete set, and summarises them.
int RunMerge(const MergeOptions& options);
// Compares two runs' results files, printing the comparison (and writing its page when asked); refuses runs of a
// different length or battles a day.
int RunCompare(const CompareOptions& options);
