/*
 * Runs the simulate, merge and compare commands. RunSimulate starts one autoplay process per
 * player, keeps up to the wanted number going, and joins their report files only once every one
 * has ended well. RunMerge builds the same kind of whole from finished shard files, and both hand
 * it to Report, which writes the files and prints the summary. RunCompare only reads two results
 * files and shows how they differ. Failures inside a command arrive as exceptions or refusal texts
 * and end as a message on stderr and a nonzero exit status.
 */
#include "app/simulate/Simulation.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>

#include "app/BuildId.h"
#include "app/simulate/BalanceSummary.h"
#include "app/simulate/Outputs.h"
#include "app/simulate/ResultsFile.h"
#include "app/simulate/RunComparison.h"
#include "app/simulate/SummaryPage.h"
#include "engine/content/ContentLoader.h"
#include "engine/device/File.h"

// Handed to posix_spawn so that the workers inherit this process's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// A player's number in the whole run, the seed it plays with, and the files in the temporary
// folder that take its report and its stderr.
struct Worker {
  int player = 0;
  std::uint32_t seed = 0;
  fs::path report, errors;
};

// The options every worker repeats from this run's command line.
std::vector<std::string> CommonArguments(const HostOptions& host) {
  std::vector<std::string> args;
  if (!host.assetsDir.empty()) args.insert(args.end(), {"--assets", host.assetsDir});
  if (!host.configFile.empty()) args.insert(args.end(), {"--config", host.configFile});
  args.insert(args.end(), {"--ads-ready", host.sdk.adsReady ? "yes" : "no"});
  args.insert(args.end(), {"--store-ready", host.sdk.storeReady ? "yes" : "no"});
  args.insert(args.end(), {"--sign-in", host.sdk.signInFails ? "fail" : "ok"});
  // The command line takes the answer by name, so the name is looked up from the value.
  for (const auto& [name, answer] : StoreAnswerNames())
    if (host.sdk.storeAnswer == answer) args.insert(args.end(), {"--store-answer", name});
  return args;
}

// Starts a worker without waiting for it; the caller must reap the returned pid. Its stdout is
// dropped, and its stderr goes to a file from which Cause can later quote.
pid_t Spawn(const std::string& self, const std::vector<std::string>& args, const fs::path& errors) {
  std::vector<char*> argv;
  // argv needs writable char pointers, so the program and arguments are copied. Both copies must
  // stay alive and unchanged until posix_spawn returns.
  std::string program = self;
  argv.push_back(program.data());
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so the text comes from rc and not from errno.
  if (rc != 0) throw std::runtime_error("cannot start a worker: " + std::string(std::strerror(rc)));
  return pid;
}

// Gives the last line that is not empty, or an empty string when the file is empty or cannot be
// opened.
std::string LastLines(const fs::path& file) {
  std::ifstream in(file);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last;
}

// WTERMSIG has meaning only for a signalled child and WEXITSTATUS only for one that exited, so the
// signal test comes first. With a run seed of 11, player 3 is told as "worker of player 3 (seed
// 14)".
std::string Cause(const Worker& w, int status) {
  std::string who = "worker of player " + std::to_string(w.player) + " (seed " + std::to_string(w.seed) + ")";
  if (WIFSIGNALED(status))
    return who + " was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  std::string said = LastLines(w.errors);
  return who + " ended with status " + std::to_string(WEXITSTATUS(status)) + (said.empty() ? "" : ": " + said);
}

// A worker's report is whole when it is of the run the worker was started for and holds battles 1..N.
std::vector<BattleRecord> ReadReport(const Worker& w, const RunHeader& expected) {
  Results report = ReadResults(w.report.string());
  const std::string who = "worker of player " + std::to_string(w.player);
  // The header is compared before the battles are counted, so a report of another run is named as
  // such and not as an incomplete one.
  if (auto differences = RunDifferences(expected, report.header); !differences.empty())
    throw std::runtime_error(who + " played another run: " + differences[0].other + ", where this run has " +
                             differences[0].run + " (were the tables or the program changed during the run?)");
  if (auto missing = MissingFrom(report); !missing.empty()) throw std::runtime_error(who + " reported " + missing);
  // The worker's own run has a single player, so its records get this player's number in the whole
  // run; without it the joined players could not be told apart.
  for (BattleRecord& r : report.records) r.player = w.player;
  return report.records;
}

// The workers' data folders are thrown away with the run, yet every autosave flushes them to disk: in memory
// (/dev/shm) they cost nothing to flush. TMPDIR, when set, still names the place.
fs::path WorkersRoot() {
  std::error_code ec;
  if (!std::getenv("TMPDIR") && fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (WorkersRoot() / "lanebattle-simulate-XXXXXX").string();
    // mkdtemp replaces the X's in place and creates the folder under that new name, so the string
    // must be writable and is only then kept as the path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
  }
  // Removal reports through ec because an exception leaving a destructor would end the program.
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// Writes the results and the page, and prints the summary. Returns the exit status: 1, after saying what was
// written and what could not be, when a file could not be written.
int Report(const char* command, const Results& results, const std::string& out, const std::string& html) {
  const BalanceSummary summary = Summarise(results.records);
  std::vector<std::string> written, failed;
  // Each write catches its own failure, so a results file that cannot be written does not keep the
  // page from being tried or the summary from being printed.
  auto write = [&](const std::string& what, const std::string& path, const std::function<void()>& writeIt) {
    try {
      writeIt();
      written.push_back(what + " to " + path);
    } catch (const std::exception& e) {
      failed.push_back(what + ": " + e.what());
    }
  };
  write("the results", out, [&] { WriteResults(out, results); });
  if (!html.empty()) write("the page", html, [&] { engine::File::WriteAllTextAtomic(html, SummaryPage(summary)); });
  // Flushed so that the table comes out before the messages on stderr.
  std::cout << SummaryTable(summary) << std::flush;
  if (failed.empty()) return 0;
  for (const std::string& w : written) std::cerr << "lanebattle: " << command << ": wrote " << w << "\n";
  for (const std::string& f : failed) std::cerr << "lanebattle: " << command << ": could not write " << f << "\n";
  return 1;
}

// The assets folder the players load their tables from.
std::string AssetsFolder(const HostOptions& host) {
  return host.assetsDir.empty() ? engine::ContentLoader().AssetsRoot().string() : host.assetsDir;
}

}  // namespace

int RunSimulate(const HostOptions& host, const SimulateOptions& options, const std::string& self) {
  // Done before any worker starts, so a refused output costs no playing time.
  if (auto error = CheckOutputs({{"--out", options.out}, {"--html", options.html}}); !error.empty()) {
    std::cerr << "lanebattle: " << error << "\n";
    return 2;
  }
  try {
    // The values follow the order of RunHeader's members. The digest is taken before the workers
    // load their tables, so a table edited in between shows up as a difference in ReadReport.
    const RunHeader run{
        options.players, options.battles,       options.shard,  host.seed, TablesDigest(AssetsFolder(host)),
        BuildId(),       options.battlesPerDay, options.persona};
    TempFolder temp;
    std::vector<Worker> pending;
    for (int p = 0; p < options.players; ++p) {
      // p counts over the whole run, not within the shard, so player 3 of a run with seed 11 plays
      // seed 14 however the run is split.
      if (!options.shard.Holds(p)) continue;
      std::string name = "player-" + std::to_string(p);
      pending.push_back(
          {p, host.seed + static_cast<std::uint32_t>(p), temp.path / (name + ".jsonl"), temp.path / (name + ".err")});
    }
    const std::vector<Worker> workers = pending;
    const bool progress = isatty(STDERR_FILENO);
    std::map<pid_t, Worker> running;
    std::size_t next = 0, done = 0;
    std::string failure;
    // Each round fills the free places and then waits for one worker to end. The first failure
    // stops the loop, so no further worker is started.
    while (failure.empty() && (next < workers.size() || !running.empty())) {
      while (next < workers.size() && static_cast<int>(running.size()) < options.jobs) {
        const Worker& w = workers[next++];
        auto args = CommonArguments(host);
        args.insert(
            args.begin(),
            {"autoplay", "--battles", std::to_string(options.battles), "--seed", std::to_string(w.seed), "--data-dir",
             (temp.path / ("data-" + std::to_string(w.player))).string(), "--report", w.report.string()});
        // Inserted just after the subcommand, ahead of what is there already: the line ends up as
        // autoplay, then the battles a day if set, the persona, the battles and the rest.
        args.insert(args.begin() + 1, {"--persona", NameOf(options.persona)});
        if (options.battlesPerDay > 0)
          args.insert(args.begin() + 1, {"--battles-per-day", std::to_string(options.battlesPerDay)});
        running.emplace(Spawn(self, args, w.errors), w);
      }
      int status = 0;
      pid_t pid = waitpid(-1, &status, 0);
      if (pid < 0) {
        // A signal interrupted the wait and no worker was reaped, so the loop simply waits again.
        if (errno == EINTR) continue;
        failure = "lost the workers: " + std::string(std::strerror(errno));
        break;
      }
      auto it = running.find(pid);
      // The wait takes any child of this process; one that was not started here is passed over and
      // does not count as done.
      if (it == running.end()) continue;
      // Copied because the erase destroys the map's entry while Cause still needs the worker.
      Worker w = it->second;
      running.erase(it);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failure = Cause(w, status);
      ++done;
      if (progress) std::cerr << "\rplayers " << done << "/" << workers.size() << std::flush;
    }
    if (progress) std::cerr << "\n";
    // Empty after a good run. After a failure all are signalled first and then waited for, so they
    // shut down side by side and have ended before the temporary folder is removed.
    for (auto& [pid, w] : running) kill(pid, SIGTERM);
    for (auto& [pid, w] : running) waitpid(pid, nullptr, 0);
    if (!failure.empty()) {
      std::cerr << "lanebattle: simulate failed, no results written: " << failure << "\n";
      return 1;
    }
    Results all{run, {}};
    // Reads in player order, not in the order the workers ended, so the number of jobs does not
    // affect the order of the records.
    for (const Worker& w : workers) {
      // A worker's header describes a run of one player, unsharded, from that player's seed. The
      // battles, tables, build, battles a day and persona stay those of the whole run and must
      // match.
      RunHeader expected = run;
      expected.players = 1;
      expected.shard = {};
      expected.seed = w.seed;
      auto records = ReadReport(w, expected);
      all.records.insert(all.records.end(), records.begin(), records.end());
    }
    return Report("simulate", all, options.out, options.html);
  } catch (const std::exception& e) {
    std::cerr << "lanebattle: simulate failed, no results written: " << e.what() << "\n";
    return 1;
  }
}

int RunCompare(const CompareOptions& options) {
  try {
    std::string refusal;
    auto comparison = CompareRuns(ReadResults(options.base), ReadResults(options.changed), refusal);
    if (!comparison) {
      std::cerr << "lanebattle: compare refused: " << refusal << "\n";
      return 1;
    }
    // The page comes before the table, so when it cannot be written only the error is shown and
    // the status is 1.
    if (!options.html.empty()) engine::File::WriteAllTextAtomic(options.html, ComparisonPage(*comparison));
    std::cout << ComparisonTable(*comparison);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "lanebattle: compare failed: " << e.what() << "\n";
    return 1;
  }
}

int RunMerge(const MergeOptions& options) {
  if (auto error = CheckOutputs({{"--out", options.out}, {"--html", options.html}}, options.inputs); !error.empty()) {
    std::cerr << "lanebattle: " << error << "\n";
    return 2;
  }
  try {
    std::vector<ResultsPart> parts;
    // The file name travels with its results as one part. A file that cannot be read throws and
    // ends the merge before anything is written.
    for (const std::string& file : options.inputs) parts.push_back({file, ReadResults(file)});
    std::string error;
    auto whole = MergeResults(parts, error);
    if (!whole) {
      std::cerr << "lanebattle: merge refused, no results written: " << error << "\n";
      return 1;
    }
    // Report handles failed writes itself and returns 1 for them, so they do not reach the message
    // below about no results being written.
    return Report("merge", *whole, options.out, options.html);
  } catch (const std::exception& e) {
    std::cerr << "lanebattle: merge refused, no results written: " << e.what() << "\n";
    return 1;
  }
}
