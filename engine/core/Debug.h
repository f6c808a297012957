#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

// The engine's debug log. Everything goes to one sink (stderr by default); tests install a LogCapture.
class Debug {
 public:
  using Sink = std::function<void(LogType, std::string_view)>;
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& e);
  static void LogException(std::exception_ptr e);
  static void Write(LogType type, std::string_view message);
  // Returns the previous sink so a scope can restore it.
  static Sink SetSink(Sink sink);
};

struct LogEntry {
  LogType type;
  std::string message;
};

// Collects every log line while alive; restores the previous sink on destruction.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogEntry>& Entries() const { return entries; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogType type, std::string_view fragment) const;
  int Count(LogType type) const;
  void Clear() { entries.clear(); }

 private:
  std::vector<LogEntry> entries;
  Debug::Sink previous;
};

}  // namespace engine
