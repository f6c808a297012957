/*
 * Runs one seeded auto-play through to its exit status: the optional report is set up, the session
 * starts, the AutoPlayer plays and a summary closes the run. Each battle that ends comes back
 * through one callback, which completes the record, keeps it for the summary, prints its line and
 * adds it to the report. Results go to the given stream, errors and the progress bar to standard
 * error.
 */
#include "app/autoplay/AutoplayGame.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>

#include "app/BuildId.h"
#include "app/HostSession.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/ReportFile.h"
#include "app/simulate/BalanceSummary.h"
#include "engine/content/ContentLoader.h"

namespace {

std::string Line(const BattleRecord& r) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", r.seconds);
  return "battle " + std::to_string(r.battle) + ": " + r.kind + " " + (r.won ? "won" : "lost") + ", age " +
         std::to_string(r.age) + ", timeline " + std::to_string(r.timeline) + ", " + seconds + " s, " +
         std::to_string(r.coins) + " coins";
}

std::string Bar(int done, int total) {
  constexpr int kWidth = 30;
  // Integer division rounds down: 5 of 20 gives 5 * 30 / 20 = 7 marks and 23 dots. A total of 0
  // shows a full bar instead of dividing by zero; done must not exceed total, or the number of
  // dots turns negative.
  int filled = total ? done * kWidth / total : kWidth;
  return "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
         std::string(static_cast<std::size_t>(kWidth - filled), '.') + "] " + std::to_string(done) + "/" +
         std::to_string(total);
}

}  // namespace

int RunAutoplay(const HostOptions& host, const AutoplayOptions& options, std::ostream& out) {
  // A fixed clock start and outside answers awaited frame by frame: one seed replays the same game. The bot answers
  // purchases on the store's sheet, as its persona would, unless the command line answers them.
  HostOptions withSheet = host;
  withSheet.sdk.SheetUnlessAnswered();
  HostSession session(withSheet, FixedClockStart(), HostSession::OutsideRequests::Awaited);
  std::optional<ReportFile> report;
  if (!options.report.empty()) {
    try {
      // Whatever throws while the header or the report is made ends the run with status 2, before
      // the session starts up.
      const RunHeader run{1,
                          options.battles,
                          {},
                          host.seed,
                          TablesDigest(engine::ContentLoader::Current().AssetsRoot().string()),
                          BuildId(),
                          options.battlesPerDay,
                          options.persona};
      report.emplace(options.report, run);
    } catch (const std::exception& e) {
      std::cerr << "lanebattle: " << e.what() << "\n";
      return 2;
    }
  }
  if (std::string failure; !session.StartUp(failure)) {
    std::cerr << "lanebattle: start-up failed: " << failure << "\n";
    return 1;
  }
  const bool progress = isatty(STDERR_FILENO);
  std::vector<BattleRecord> records;
  AutoPlayer player(session, {options.battlesPerDay, options.persona});
  std::string failure;
  bool played = false;
  try {
    played = player.Play(
        options.battles,
        [&](BattleRecord record) {
          record.seed = host.seed;
          // Counted before the push, so the first record gets 1.
          record.battle = static_cast<int>(records.size() + 1);
          records.push_back(record);
          // Wipes the bar, or the battle's line would land behind it when both streams share a
          // terminal.
          if (progress) std::cerr << "\r\033[K";
          out << Line(record) << "\n" << std::flush;
          // A report that cannot be written ends the run here, not after every battle asked for.
          if (report) report->Add(record);
          if (progress) std::cerr << Bar(record.battle, options.battles) << std::flush;
        },
        failure);
    if (report) report->Close();
  } catch (const ReportFile::Error& e) {
    if (progress) std::cerr << "\n";
    session.Quit();
    std::cerr << "lanebattle: autoplay stopped after " << records.size() << " battles: " << e.what() << "\n";
    return 1;
  }
  if (progress) std::cerr << "\n";
  const int saved = session.Quit();
  // A stuck run prints this too, over the battles that did end, and then returns 1 instead of the
  // status Quit gave.
  out << SummaryTable(Summarise(records));
  if (!played) {
    std::cerr << "lanebattle: autoplay stopped after " << records.size() << " battles: " << failure << "\n";
    return 1;
  }
  return saved;
}
