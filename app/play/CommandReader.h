#pragma once
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

// Where the console's commands come from. On a terminal: line editing and history. From a pipe or a script file:
// each line is echoed after the prompt, so the printed session is a transcript anyone can replay.
class CommandReader {
 public:
  // The longest command line read; a longer one ends the input (a file without line ends is not a script).
  static constexpr std::size_t kLongestLine = 4096;

  virtual ~CommandReader() = default;
  // The next line, or none at the end of the input or when the input failed (see Failure).
  virtual std::optional<std::string> Next() = 0;
  // Why the input ended early; empty at its plain end.
  const std::string& Failure() const { return failure; }

 protected:
  std::string failure;
};

// Reads `in` (a script or a pipe) and echoes each line to `echo`.
std::unique_ptr<CommandReader> StreamCommandReader(std::istream& in, std::ostream& echo);
// The script file when one is named (null with `error` set when it cannot be read), else standard input: edited
// on a terminal, echoed otherwise.
std::unique_ptr<CommandReader> OpenCommandReader(const std::string& script, std::ostream& echo, std::string& error);
// The line as printed: control bytes shown as "\xHH", so an echo cannot move the cursor or ring the terminal.
std::string Escaped(const std::string& line);
