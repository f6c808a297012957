/*
 * Supplies command lines one at a time from a script, a pipe or a terminal. OpenCommandReader
 * chooses the reader, and callers then call Next until it returns nothing. An overlong line also
 * ends the input, but sets `failure` first, which tells it from a plain end.
 */
#include "app/play/CommandReader.h"

#include <readline/history.h>
#include <readline/readline.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

constexpr const char* kPrompt = "> ";

class EchoedReader : public CommandReader {
 public:
  EchoedReader(std::istream& in, std::ostream& echo) : in(in), echo(echo) {}
  std::optional<std::string> Next() override {
    std::string line;
    // A last line without a newline is still returned; the call after it meets the end with
    // nothing collected and returns none.
    for (int c = in.get(); c != '\n'; c = in.get()) {
      if (c == std::char_traits<char>::eof()) {
        if (line.empty()) return std::nullopt;
        break;
      }
      // Checking before the append admits exactly 4096 bytes and stops at the next one, so an
      // endless line cannot fill memory.
      if (line.size() == kLongestLine) {
        failure = "a command line is longer than " + std::to_string(kLongestLine) + " bytes";
        return std::nullopt;
      }
      line += static_cast<char>(c);
    }
    // Lines ending in CR LF lose the CR, which would otherwise become part of the command.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    echo << kPrompt << Escaped(line) << "\n";
    return line;
  }

 private:
  std::istream& in;
  std::ostream& echo;
};

class ScriptReader : public EchoedReader {
 public:
  // The base takes a reference to the stream before the pointer moves into the member. The move
  // leaves the stream at its address, so the reference stays valid.
  ScriptReader(std::unique_ptr<std::ifstream> file, std::ostream& echo)
      : EchoedReader(*file, echo), file(std::move(file)) {}

 private:
  std::unique_ptr<std::ifstream> file;
};

class TerminalReader : public CommandReader {
 public:
  std::optional<std::string> Next() override {
    // readline writes through C's stdio, so text still held in cout must go out before the prompt.
    std::cout.flush();
    char* raw = readline(kPrompt);
    if (!raw) return std::nullopt;
    std::string line(raw);
    // readline allocates the line with malloc and leaves freeing it to the caller.
    std::free(raw);
    if (line.size() > kLongestLine) {
      failure = "a command line is longer than " + std::to_string(kLongestLine) + " bytes";
      return std::nullopt;
    }
    if (!line.empty()) add_history(line.c_str());
    return line;
  }
};

}  // namespace

std::string Escaped(const std::string& line) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // As unsigned values, bytes from 0x80 up pass through unchanged, so UTF-8 text stays readable.
  for (unsigned char c : line) {
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      // The high half comes first: 0x1b is written as \x1b.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::unique_ptr<CommandReader> StreamCommandReader(std::istream& in, std::ostream& echo) {
  return std::make_unique<EchoedReader>(in, echo);
}

std::unique_ptr<CommandReader> OpenCommandReader(const std::string& script, std::ostream& echo, std::string& error) {
  if (!script.empty()) {
    auto file = std::make_unique<std::ifstream>(script);
    if (!*file) {
      error = "cannot read the script " + script;
      return nullptr;
    }
    return std::make_unique<ScriptReader>(std::move(file), echo);
  }
  if (isatty(STDIN_FILENO)) return std::make_unique<TerminalReader>();
  return StreamCommandReader(std::cin, echo);
}
