#pragma once
#include <string>
#include <vector>

namespace sdk {

// The backend's crash reporting.
class ICrashLog {
 public:
  virtual ~ICrashLog() = default;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  // Off: uncaught exceptions are reported as non-fatal.
  virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void Log(const std::string& line) = 0;
  // A non-fatal report with this message.
  virtual void RecordException(const std::string& message) = 0;
};

// Keeps everything in memory.
class SimCrashLog : public ICrashLog {
 public:
  void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
  void SetReportUncaughtExceptionsAsFatal(bool fatal) override { uncaughtAsFatal = fatal; }
  void SetUserId(const std::string& id) override { userId = id; }
  void Log(const std::string& line) override { lines.push_back(line); }
  void RecordException(const std::string& message) override { exceptions.push_back(message); }

  bool collectionEnabled = false;
  bool uncaughtAsFatal = true;
  std::string userId;
  std::vector<std::string> lines;
  std::vector<std::string> exceptions;
};

}  // namespace sdk
