#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file could not be read, written or moved; the message names the path and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whole-file operations for saves and settings, written so that a crash or a full disk never loses the last
// good copy.
struct File {
  // The file's bytes; none when it does not exist. Throws FileError when it exists but cannot be read.
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
  // Writes a temporary file beside the target, then renames it over the target; creates missing folders.
  // Throws FileError; the old file is untouched when the write fails.
  static void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
  // Moves an unreadable file aside as "<name>.<n>.corrupt" with the first free n (from 1) and returns the new path.
  static std::filesystem::path KeepCorruptCopy(const std::filesystem::path& path);
};

}  // namespace engine
