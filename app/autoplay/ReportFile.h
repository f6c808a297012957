#pragma once
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/autoplay/BattleRecord.h"
#include "app/simulate/RunHeader.h"

// The auto-player's report, written as it plays: the run's header line when opened, then a line per battle, each
// flushed, so a watcher (or a run that is stopped) has every battle so far. A write that fails at any point, the
// open, a line, its flush or the close, throws Error naming the file and the reason.
class ReportFile {
 public:
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  ReportFile(const std::string& path, const RunHeader& header);
  void Add(const BattleRecord& record);
  void Close();

 private:
  void Line(const std::string& text);
  [[noreturn]] void Fail() const;

  std::string path;
  std::ofstream out;
};
