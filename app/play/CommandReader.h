#pragma once
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

// Where the console's commands come from. On a terminal: line editing and history. From a pipe or a script file:
// each line is echoed after the prompt, so the printed session is a transcript anyone can replay.
class CommandReader {
 public:
  virtual ~CommandReader() = default;
  // The next line, or none at the end of the input.
  virtual std::optional<std::string> Next() = 0;
};

// Reads `in` (a script or a pipe) and echoes each line to `echo`.
std::unique_ptr<CommandReader> StreamCommandReader(std::istream& in, std::ostream& echo);
// The script file when one is named (null with `error` set when it cannot be read), else standard input: edited
// on a terminal, echoed otherwise.
std::unique_ptr<CommandReader> OpenCommandReader(const std::string& script, std::ostream& echo, std::string& error);
