/*
 * Sends the engine's debug messages to a file for as long as the object lives, with errors and
 * exceptions copied to the error stream. The constructor installs a sink only once the file is
 * accepted, and the destructor puts the previous one back.
 */
#include "app/play/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace {

const char* Prefix(engine::LogType type) {
  switch (type) {
    case engine::LogType::Warning:
      return "[warning] ";
    case engine::LogType::Error:
      return "[error] ";
    case engine::LogType::Exception:
      return "[exception] ";
    case engine::LogType::Log:
      break;
  }
  return "";
}

void WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // A signal can interrupt a write before any byte is taken, so the same piece is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a full disk loses log lines, never the game
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

LogFile::LogFile(const std::string& path) {
  // O_TRUNC is left out so that nothing is emptied before the checks below; O_NONBLOCK keeps the
  // open from waiting on a pipe.
  fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat st {};
  if (fd < 0) {
    failure = path + ": " + std::strerror(errno);
  } else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
    failure = path + ": not a regular file of its own";
  } else if (::ftruncate(fd, 0) != 0) {
    failure = path + ": " + std::strerror(errno);
  }
  if (!failure.empty()) {
    if (fd >= 0) ::close(fd);
    // A descriptor of -1 tells the destructor that no sink was installed.
    fd = -1;
    return;
  }
  previous = engine::Debug::SetSink([this](engine::LogType type, std::string_view message) {
    const std::string line = Prefix(type) + std::string(message) + "\n";
    WriteAll(fd, line);
    if (type == engine::LogType::Error || type == engine::LogType::Exception) std::cerr << line;
  });
}

LogFile::~LogFile() {
  if (fd < 0) return;
  // The sink goes back before the close, so no message is written to a closed descriptor.
  engine::Debug::SetSink(std::move(previous));
  ::close(fd);
}
