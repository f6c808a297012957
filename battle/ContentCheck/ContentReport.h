#pragma once
#include <string>
#include <vector>

// What a content key names: a text of the string table, a sound of the sound table, a sprite or atlas of the sprite
// catalogue, an object template (figure) or a registered screen.
enum class ContentKind { Text, Sound, Sprite, Figure, Screen };

// One key that does not resolve, or a text that does not fit its callers, with the first table row or constant
// that names it.
struct ContentProblem {
  ContentKind kind = ContentKind::Text;
  std::string key;
  std::string namedBy;
  std::string problem;

  // "text "age_name_7" (GameData.TimelineConfig items[6].iconId): missing in KTR.en"
  std::string ToString() const;
};

// The outcome of a content check: empty when every key resolves.
struct ContentReport {
  std::vector<ContentProblem> problems;

  bool empty() const { return problems.empty(); }
  // One line per problem, after a count.
  std::string ToString() const;
};
