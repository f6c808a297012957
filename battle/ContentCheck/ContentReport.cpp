/*
 * Formats content problems as readable text, with a count on the first line and each problem
 * indented on a line of its own below it.
 */
#include "battle/ContentCheck/ContentReport.h"

namespace {

const char* KindName(ContentKind kind) {
  switch (kind) {
    case ContentKind::Text:
      return "text";
    case ContentKind::Sound:
      return "sound";
    case ContentKind::Sprite:
      return "sprite";
    case ContentKind::Figure:
      return "figure";
    case ContentKind::Screen:
      return "screen";
  }
  // Reached only by a value outside the enum; a new kind needs its own case to be named properly.
  return "content";
}

}  // namespace

std::string ContentProblem::ToString() const {
  return std::string(KindName(kind)) + " \"" + key + "\" (" + namedBy + "): " + problem;
}

std::string ContentReport::ToString() const {
  // Gives "1 problem" but "0 problems" and "2 problems".
  std::string out =
      "Content check: " + std::to_string(problems.size()) + " problem" + (problems.size() == 1 ? "" : "s");
  for (const ContentProblem& p : problems) out += "\n  " + p.ToString();
  return out;
}
