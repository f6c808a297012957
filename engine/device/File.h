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

// Something other than a readable text file is in a file's place: a folder, a FIFO or device, or a file larger
// than File::MaxTextBytes.
class NotAFileError : public FileError {
 public:
  using FileError::FileError;
};

// Whole-file operations for saves and settings, written so that a crash or a full disk never loses the last
// good copy.
struct File {
  // Largest file read whole: far above any save or settings file.
  static constexpr std::uintmax_t MaxTextBytes = 64u << 20;

  // The file's bytes; none when it does not exist. Throws NotAFileError when something else is in its place and
  // FileError when it exists but cannot be read. Never waits on a FIFO.
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
  // Writes a temporary file beside the target, flushes it to disk, renames it over the target and flushes the
  // folder; creates missing folders. Throws FileError; the old file is untouched when the write fails.
  static void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
  // Moves an unreadable file aside as "<name>.<n>.corrupt" with the first free n (from 1) and returns the new path.
  static std::filesystem::path KeepCorruptCopy(const std::filesystem::path& path);
};

}  // namespace engine
