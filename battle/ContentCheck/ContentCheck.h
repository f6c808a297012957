#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/ContentCheck/ContentReport.h"
#include "engine/content/SpriteCatalogue.h"

// The catalogues content keys resolve in.
struct ContentCatalogues {
  using StringTable = std::map<std::string, std::string, std::less<>>;
  // Every string table of the game, by asset key ("KTR.en").
  std::map<std::string, StringTable> stringTables;
  std::set<std::string, std::less<>> sounds;
  engine::SpriteCatalogue sprites;
  std::function<bool(const std::string&)> hasFigure;
  // Empty: screens are not checked.
  std::function<bool(const std::string&)> hasScreen;

  // What the current engine holds: the string table "KTR" of every offered locale, the sound table, the sprite
  // catalogue and the registered object templates. A catalogue that cannot be read is logged and counts as empty.
  static ContentCatalogues OfEngine();
};

// Collects the keys the game names and reports those that do not resolve. Each key is looked up once, with the
// first name given for it; later names of the same key are not reported again.
class ContentCheck {
 public:
  explicit ContentCheck(ContentCatalogues catalogues) : catalogues(std::move(catalogues)) {}

  // A text whose callers pass `arguments` format arguments: present in every string table, showing only
  // arguments below that count, and at least one of them when there are any.
  void Text(const std::string& key, int arguments, std::string_view namedBy);
  void Sound(const std::string& key, std::string_view namedBy);
  // A single sprite ("Sprites/NewTimeline", "10101") or an atlas sprite ("sprite_age_icon_atlas[7]").
  void Sprite(const std::string& key, std::string_view namedBy);
  void Atlas(const std::string& name, std::string_view namedBy);
  void Figure(const std::string& key, std::string_view namedBy);
  void Screen(const std::string& name, std::string_view namedBy);

  const ContentReport& Report() const { return report; }

 private:
  bool FirstTime(ContentKind kind, const std::string& key);
  void Add(ContentKind kind, const std::string& key, std::string_view namedBy, std::string problem);
  void CheckPlaceholders(const std::string& key, const std::string& table, const std::string& text, int arguments,
                         std::string_view namedBy);

  ContentCatalogues catalogues;
  std::set<std::pair<ContentKind, std::string>> seen;
  ContentReport report;
};
