#include "engine/device/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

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
  Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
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

[[noreturn]] void NotAFile(const std::string& what, const fs::path& path) {
  throw NotAFileError(what + " '" + path.string() + "': not a regular file");
}

// Opens the file itself, never what a link at its name points to, and never waits for the other end of a FIFO;
// a link, a folder or a FIFO there is refused. -1 (errno set) for any other failure.
int OpenOwnFile(const fs::path& path, int flags, const std::string& what) {
  int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == ELOOP || errno == EISDIR || errno == ENXIO)) NotAFile(what, path);
  return fd;
}

void RequireRegular(const Descriptor& file, const fs::path& path, const std::string& what) {
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) Fail(what, path, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) NotAFile(what, path);
}

void CreateFolderOf(const fs::path& path) {
  if (!path.has_parent_path()) return;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) Fail("cannot create folder for", path, ec.message());
}

// Makes a rename in folder survive a power loss.
void FlushFolder(const fs::path& folder) {
  Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) Fail("cannot flush folder", folder, std::strerror(errno));
}

// Temporary files of a write are "<name>.tmp.<pid>.<n>" (older builds used "<name>.tmp").
fs::path TemporaryPrefix(const fs::path& path) {
  fs::path prefix = path;
  prefix += ".tmp";
  return prefix;
}

// A write that was interrupted leaves its temporary file; the first write of a path in a run removes those that
// are plain files. Anything else at such a name is not ours and stays: it no longer blocks a write.
void RemoveStaleTemporaries(const fs::path& path) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> cleaned;  // the paths' own text: comparing paths splits them
  {
    std::lock_guard lock(mutex);
    if (!cleaned.insert(path.native()).second) return;
  }
  const std::string prefix = TemporaryPrefix(path).filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(path.has_parent_path() ? path.parent_path() : fs::path("."), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name != prefix && name.rfind(prefix + ".", 0) != 0) continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored) && !it->is_symlink(ignored)) fs::remove(it->path(), ignored);
  }
}

// A temporary file created fresh under a name no one else holds: never an old file, a link or a FIFO.
Descriptor CreateTemporary(const fs::path& path, fs::path& temp) {
  static std::atomic<std::uint64_t> counter{0};
  for (int attempt = 0;; ++attempt) {
    temp = TemporaryPrefix(path);
    temp += "." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    Descriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.Get() >= 0) return out;
    if (errno != EEXIST || attempt == 100) Fail("cannot write", temp, std::strerror(errno));
  }
}

}  // namespace

std::optional<std::string> File::ReadAllText(const fs::path& path) {
  Descriptor file(OpenOwnFile(path, O_RDONLY, "cannot read"));
  if (file.Get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;  // no such file, or a file where a folder is
    Fail("cannot read", path, std::strerror(errno));
  }
  RequireRegular(file, path, "cannot read");
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) Fail("cannot read", path, std::strerror(errno));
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
  // The rename would replace a link or a FIFO without touching what it leads to, but a save that is not a plain
  // file was put there by someone else: refuse it rather than silently take its place. A file already there has
  // its folder (the saves rewrite theirs every second).
  struct stat target {};
  if (::lstat(path.c_str(), &target) != 0)
    CreateFolderOf(path);
  else if (!S_ISREG(target.st_mode))
    NotAFile("cannot write", path);
  RemoveStaleTemporaries(path);
  fs::path temp;
  std::error_code ec;
  {
    Descriptor out = CreateTemporary(path, temp);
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

void File::AppendText(const fs::path& path, std::string_view text) {
  CreateFolderOf(path);
  Descriptor out(OpenOwnFile(path, O_WRONLY | O_APPEND | O_CREAT, "cannot append to"));
  if (out.Get() < 0) Fail("cannot append to", path, std::strerror(errno));
  RequireRegular(out, path, "cannot append to");
  WriteAll(out.Get(), text, path);
  if (!out.Close()) Fail("cannot append to", path, std::strerror(errno));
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
