#include "engine/device/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::string& reason) {
  throw FileError(what + " '" + path.string() + "': " + reason);
}

// Closes its descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd; }
  // Closes now and says whether the close succeeded (a delayed write error shows up here).
  bool Close() {
    int result = ::close(fd);
    fd = -1;
    return result == 0;
  }

 private:
  int fd;
};

void WriteAll(int fd, std::string_view text, const fs::path& path) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail("cannot write", path, std::strerror(errno));
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Makes a rename in folder survive a power loss.
void FlushFolder(const fs::path& folder) {
  Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) Fail("cannot flush folder", folder, std::strerror(errno));
}

}  // namespace

std::optional<std::string> File::ReadAllText(const fs::path& path) {
  // Non-blocking, so a FIFO in the file's place is reported instead of waiting for a writer for ever.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;  // no such file, or a file where a folder is
    Fail("cannot read", path, std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) Fail("cannot read", path, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) throw NotAFileError("cannot read '" + path.string() + "': not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > MaxTextBytes)
    throw NotAFileError("cannot read '" + path.string() + "': larger than " + std::to_string(MaxTextBytes) + " bytes");
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  while (true) {
    ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail("cannot read", path, std::strerror(errno));
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > MaxTextBytes)
      throw NotAFileError("cannot read '" + path.string() + "': larger than " + std::to_string(MaxTextBytes) +
                          " bytes");
  }
  return text;
}

void File::WriteAllTextAtomic(const fs::path& path, std::string_view text) {
  std::error_code ec;
  if (path.has_parent_path()) {
    fs::create_directories(path.parent_path(), ec);
    if (ec) Fail("cannot create folder for", path, ec.message());
  }
  fs::path temp = path;
  temp += ".tmp";
  {
    Descriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.Get() < 0) Fail("cannot write", temp, std::strerror(errno));
    try {
      WriteAll(out.Get(), text, temp);
      // The bytes reach the disk before the rename makes them the file: a power loss never leaves an empty save.
      if (::fsync(out.Get()) != 0) Fail("cannot flush", temp, std::strerror(errno));
      if (!out.Close()) Fail("cannot write", temp, std::strerror(errno));
    } catch (const FileError&) {
      fs::remove(temp, ec);
      throw;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    Fail("cannot replace", path, ec.message());
  }
  FlushFolder(path.parent_path());
}

fs::path File::KeepCorruptCopy(const fs::path& path) {
  for (int n = 1;; ++n) {
    fs::path copy = path;
    copy += "." + std::to_string(n) + ".corrupt";
    std::error_code ec;
    if (fs::exists(fs::symlink_status(copy, ec))) continue;
    fs::rename(path, copy, ec);
    if (ec) Fail("cannot keep corrupt copy of", path, ec.message());
    return copy;
  }
}

}  // namespace engine
