/*
 * Sends log messages to one replaceable sink under a global mutex, so messages from several
 * threads reach it one at a time. The Log methods choose a type and go through Write, which drops
 * the message when the sink is empty. LogCapture installs a sink that stores entries and later
 * puts back the one it found, so nested captures must end in reverse order.
 */
#include "engine/core/Debug.h"

#include <iostream>
#include <mutex>

namespace engine {
namespace {
std::mutex sinkMutex;
const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Warning: return "[warning] ";
    case LogType::Error: return "[error] ";
    case LogType::Exception: return "[exception] ";
    default: return "";
  }
}
Debug::Sink& CurrentSink() {
  static Debug::Sink sink = [](LogType type, std::string_view msg) { std::cerr << Prefix(type) << msg << '\n'; };
  return sink;
}
}  // namespace

void Debug::Write(LogType type, std::string_view message) {
  // Held while the sink runs, and the mutex is not recursive, so a sink must not log or call
  // SetSink itself.
  std::lock_guard lock(sinkMutex);
  if (CurrentSink()) CurrentSink()(type, message);
}
void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Debug::LogException(std::exception_ptr e) {
  try {
    // A null pointer logs nothing. Rethrowing gives access to the stored exception, so its message
    // can be read.
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    LogException(ex);
  } catch (...) {
    Write(LogType::Exception, "unknown exception");
  }
}
Debug::Sink Debug::SetSink(Sink sink) {
  std::lock_guard lock(sinkMutex);
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

LogCapture::LogCapture() {
  previous = Debug::SetSink([this](LogType t, std::string_view m) { entries.push_back({t, std::string(m)}); });
}
LogCapture::~LogCapture() { Debug::SetSink(std::move(previous)); }
bool LogCapture::Contains(std::string_view fragment) const {
  for (auto& e : entries)
    if (e.message.find(fragment) != std::string::npos) return true;
  return false;
}
bool LogCapture::Contains(LogType type, std::string_view fragment) const {
  for (auto& e : entries)
    if (e.type == type && e.message.find(fragment) != std::string::npos) return true;
  return false;
}
int LogCapture::Count(LogType type) const {
  int n = 0;
  for (auto& e : entries) n += e.type == type;
  return n;
}

}  // namespace engine
