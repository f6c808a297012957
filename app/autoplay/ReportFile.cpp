/*
 * Writes each record as one JSON line through Line, which flushes and checks the stream so that a
 * failure surfaces at once.
 */
#include "app/autoplay/ReportFile.h"

#include <cerrno>
#include <cstring>

ReportFile::ReportFile(const std::string& path, const RunHeader& header) : path(path) {
  // Fail reads errno for its reason, so a value left by an earlier call must be cleared first.
  errno = 0;
  out.open(path, std::ios::trunc);
  if (!out) Fail();
  Line(ToJsonLine(header));
}

void ReportFile::Add(const BattleRecord& record) { Line(ToJsonLine(record)); }

void ReportFile::Close() {
  errno = 0;
  out.close();
  if (out.fail()) Fail();
}

void ReportFile::Line(const std::string& text) {
  errno = 0;
  out << text << '\n' << std::flush;
  if (!out) Fail();
}

void ReportFile::Fail() const {
  throw Error("cannot write the report " + path + (errno ? std::string(": ") + std::strerror(errno) : ""));
}
