/*
 * Looks up content keys in the catalogues and records a problem for each lookup that fails. The
 * public methods share one pattern: FirstTime drops a key already seen for its kind, the matching
 * catalogue is searched, and Add appends to the report. Text goes further and checks the
 * placeholders of each translation against the number of arguments its callers pass.
 */
#include "battle/ContentCheck/ContentCheck.h"

#include "core/Utilities/TextFormat.h"

// Marks the key as seen while asking. The kind is part of the entry, so a text and a sound with
// the same key are both checked.
bool ContentCheck::FirstTime(ContentKind kind, const std::string& key) { return seen.emplace(kind, key).second; }

void ContentCheck::Add(ContentKind kind, const std::string& key, std::string_view namedBy, std::string problem) {
  report.problems.push_back({kind, key, std::string(namedBy), std::move(problem)});
}

// One key can give several problems, one for each string table that lacks it or holds an unfit
// text.
void ContentCheck::Text(const std::string& key, int arguments, std::string_view namedBy) {
  if (!FirstTime(ContentKind::Text, key)) return;
  if (catalogues.stringTables.empty()) Add(ContentKind::Text, key, namedBy, "no string table");
  for (const auto& [table, texts] : catalogues.stringTables) {
    auto found = texts.find(key);
    if (found == texts.end())
      Add(ContentKind::Text, key, namedBy, "missing in " + table);
    else
      CheckPlaceholders(key, table, found->second, arguments, namedBy);
  }
}

void ContentCheck::CheckPlaceholders(const std::string& key, const std::string& table, const std::string& text,
                                     int arguments, std::string_view namedBy) {
  std::set<std::size_t> shown;
  try {
    shown = TextFormat::ArgumentIndices(text);
  } catch (const FormatError& e) {
    // Without readable placeholders there is nothing to compare, so the check of this text ends
    // here.
    Add(ContentKind::Text, key, namedBy, "malformed in " + table + ": " + e.what());
    return;
  }
  const std::string callers =
      "its callers pass " + std::to_string(arguments) + " argument" + (arguments == 1 ? "" : "s");
  // Indices count from 0 and the set is sorted, so its last element is the highest. With 2
  // arguments, {1} passes but {2} is reported, as 2 >= 2. Leaving out some of the arguments is
  // accepted; showing none of them is not.
  if (!shown.empty() && *shown.rbegin() >= static_cast<std::size_t>(arguments))
    Add(ContentKind::Text, key, namedBy,
        "\"" + text + "\" in " + table + " shows {" + std::to_string(*shown.rbegin()) + "} but " + callers);
  else if (shown.empty() && arguments > 0)
    Add(ContentKind::Text, key, namedBy, "\"" + text + "\" in " + table + " shows none of the arguments " + callers);
}

void ContentCheck::Sound(const std::string& key, std::string_view namedBy) {
  if (FirstTime(ContentKind::Sound, key) && !catalogues.sounds.contains(key))
    Add(ContentKind::Sound, key, namedBy, "missing in the sound table");
}

void ContentCheck::Sprite(const std::string& key, std::string_view namedBy) {
  if (!FirstTime(ContentKind::Sprite, key)) return;
  auto open = key.find('[');
  // A key without '[' or without a closing ']' is taken as a plain sprite name. An empty key ends
  // at the first test, so back() is not called on it.
  if (open == std::string::npos || key.back() != ']') {
    if (!catalogues.sprites.FindSprite(key)) Add(ContentKind::Sprite, key, namedBy, "missing in the sprite catalogue");
    return;
  }
  std::string atlasName = key.substr(0, open);
  auto atlas = catalogues.sprites.FindAtlas(atlasName);
  if (!atlas)
    Add(ContentKind::Sprite, key, namedBy, "no atlas \"" + atlasName + "\" in the sprite catalogue");
  else if (!atlas->GetSprite(key.substr(open + 1, key.size() - open - 2)))
    Add(ContentKind::Sprite, key, namedBy, "missing in the atlas \"" + atlasName + "\"");
}

void ContentCheck::Atlas(const std::string& name, std::string_view namedBy) {
  // The added "[]" keeps the seen entry of an atlas apart from that of a single sprite with the
  // same name. The report shows the bare name.
  if (FirstTime(ContentKind::Sprite, name + "[]") && !catalogues.sprites.FindAtlas(name))
    Add(ContentKind::Sprite, name, namedBy, "no such atlas in the sprite catalogue");
}

void ContentCheck::Figure(const std::string& key, std::string_view namedBy) {
  // With no hasFigure callback every figure counts as missing, whereas Screen skips its check when
  // it has no callback.
  if (FirstTime(ContentKind::Figure, key) && !(catalogues.hasFigure && catalogues.hasFigure(key)))
    Add(ContentKind::Figure, key, namedBy, "no object template registered");
}

void ContentCheck::Screen(const std::string& name, std::string_view namedBy) {
  // The callback is tested first, so names are not even marked as seen when screens go unchecked.
  if (catalogues.hasScreen && FirstTime(ContentKind::Screen, name) && !catalogues.hasScreen(name))
    Add(ContentKind::Screen, name, namedBy, "no screen or popup registered");
}
