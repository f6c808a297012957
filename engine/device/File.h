#pragma once
#include <cstdint>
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

// Something other than a regular file is in a file's place: a link, a folder, a FIFO or device, or a file larger
// than File::MaxTextBytes.
class NotAFileError : public FileError {
 public:
  using FileError::FileError;
};

// Whole-file operations for saves and settings, written so that a crash or a full disk never loses the last
// good copy. None of them follows a link at the file's own name or waits on a FIFO: the data folder may hold
// anything a user or another program put there.
struct File {
  // Largest file read whole: far above any save or settings file.
  static constexpr std::uintmax_t MaxTextBytes = 64u << 20;

  // The file's bytes; none when it does not exist. Throws NotAFileError when something else is in its place and
  // FileError when it exists but cannot be read.
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
  // Writes a temporary file of a fresh name beside the target, flushes it to disk, renames it over the target and
  // flushes the folder; creates missing folders and removes temporary files an interrupted write left. Throws
  // NotAFileError when something other than a regular file is at the target, FileError otherwise; the old file is
  // untouched when the write fails.
  static void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
  // Appends the text to the file, creating it (and missing folders); throws like WriteAllTextAtomic.
  static void AppendText(const std::filesystem::path& path, std::string_view text);
  // Moves an unreadable file aside as "<name>.<n>.corrupt" with the first free n (from 1) and returns the new path.
  static std::filesystem::path KeepCorruptCopy(const std::filesystem::path& path);
};

}  // namespace engine
