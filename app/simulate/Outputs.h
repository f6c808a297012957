#pragma once
#include <string>
#include <vector>

// A file a command writes, with the option that names it ("--out").
struct OutputFile {
  std::string option;
  std::string path;
};

// Checks a command's outputs before it runs, so a long run does not end unable to write them: refused are a
// folder, a link or a special file in an output's place, a folder path that is not a folder, two outputs that are one
// file (the same name, through a link or a hard link), and an output that is one of the inputs. Returns an error text,
// empty when all can be written. An output without a path (its option not given) is passed over; a missing folder is
// not an error: it is made when the output is written.
std::string CheckOutputs(const std::vector<OutputFile>& outputs, const std::vector<std::string>& inputs = {});
