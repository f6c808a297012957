#pragma once
#include <string>

#include "engine/core/Debug.h"

// While alive, the game's log lines go to a file of the data folder, so the terminal holds the game; errors and
// exceptions still reach the error output too. The file is opened without following a link, never blocking, and
// only when it is a regular file of its own (one link); each run starts it afresh. When it cannot be used, the log
// stays on the error output and `Failure` says why.
class LogFile {
 public:
  static constexpr const char* FileName = "lanebattle.log";

  explicit LogFile(const std::string& path);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  const std::string& Failure() const { return failure; }

 private:
  int fd = -1;
  std::string failure;
  engine::Debug::Sink previous;
};
