/*
 * Finds a Chromium on the PATH and uses it to measure what a page really draws. DrawnMarks writes
 * the page with a counting script into the caller's directory, runs the browser through a shell,
 * and reads the counts back from the printed DOM. Callers first get the program's path from
 * Chromium and can skip their check when there is none.
 */
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "fixtures/TempDir.h"

namespace browser {

// Headless Chromium on the PATH, if there is one.
inline std::optional<std::string> Chromium() {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  // Directory order wins over name order, as in a shell lookup. An unset PATH reads as empty and
  // finds nothing.
  for (std::string dir; std::getline(dirs, dir, ':');)
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
      std::filesystem::path candidate = std::filesystem::path(dir) / name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
  return std::nullopt;
}

// Loads the page in headless Chromium (no network, a fresh profile) with a check appended that counts, per SVG
// chart, the marks the browser laid out with a size; the charts by id and their drawn marks. None when the browser
// printed no document.
inline std::optional<std::map<std::string, int>> DrawnMarks(const std::string& chromium, const fixtures::TempDir& dir,
                                                            const std::string& page) {
  // The script goes after the page so that the charts exist when it runs. Width or height is
  // enough, since a level line has a box of no height. It leaves text such as "win-rate=2
  // age-wins=4".
  dir.Write("checked.html", page +
                                "<script>const seen = [];\n"
                                "for (const svg of document.querySelectorAll('svg')) {\n"
                                "  let drawn = 0;\n"
                                "  for (const m of svg.querySelectorAll('.mark')) {\n"
                                "    const b = m.getBBox();\n"
                                "    if (b.width > 0 || b.height > 0) ++drawn;\n"
                                "  }\n"
                                "  seen.push(svg.id + '=' + drawn);\n"
                                "}\n"
                                "const out = document.createElement('pre');\n"
                                "out.id = 'drawn';\n"
                                "out.textContent = seen.join(' ');\n"
                                "document.body.appendChild(out);</script>\n");
  // Chromium refuses to run as root with its sandbox on, hence the extra flag for that user.
  std::string command = "'" + chromium + "' --headless --disable-gpu --no-first-run --disable-background-networking " +
                        "--disable-component-update --disable-sync --user-data-dir='" + (dir / "profile").string() +
                        "'" + (geteuid() == 0 ? " --no-sandbox" : "") + " --dump-dom 'file://" +
                        (dir / "checked.html").string() + "' 2>/dev/null";
  // The deleter closes the pipe and waits for the browser on every return path.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return std::nullopt;
  std::string dom;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, pipe.get())) dom.append(buf, n);
  const std::string open = "<pre id=\"drawn\">";
  const auto at = dom.find(open);
  // popen succeeds even when the browser fails to start, so a missing marker is what shows that
  // failure. A page with no charts still has the marker and gives an empty map.
  if (at == std::string::npos) return std::nullopt;
  std::istringstream counts(dom.substr(at + open.size(), dom.find("</pre>", at) - at - open.size()));
  std::map<std::string, int> out;
  for (std::string item; counts >> item;) {
    const auto eq = item.find('=');
    out[item.substr(0, eq)] = std::stoi(item.substr(eq + 1));
  }
  return out;
}

}  // namespace browser
