#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Locale.h"

namespace engine {

// Locales and string tables. One per engine (an Engine service).
//
// Assets (through the content store):
//   "Locales"          [{"code": "en", "name": "English (en)", "nativeName": "English"}, ...] in the offered order
//   "<table>.<code>"   {"entry key": "text", ...}: one string table in one locale, e.g. "KTR.en"
// A missing or malformed asset is logged as an error (once) and reads as empty.
//
// A lookup that finds no text (no locale selected, no such table, no such entry) gives the placeholder: the key
// itself, with a warning logged once per table, locale and key.
class Localization {
 public:
  static constexpr const char* LocalesAssetKey = "Locales";
  static Localization& Current();

  // The name of the device's language as the engine's language list names it ("English", "ChineseSimplified").
  std::string systemLanguage = "English";

  const std::vector<Locale>& AvailableLocales();
  void SetAvailableLocales(std::vector<Locale> locales);
  const Locale* FindLocale(std::string_view code);

  // None until the game selects one.
  const std::optional<Locale>& SelectedLocale() const { return selected; }
  void SetSelectedLocale(std::optional<Locale> locale) { selected = std::move(locale); }

  std::string GetLocalizedString(const std::string& table, const std::string& key);
  // The text with "{0}", "{1}", ... replaced by the arguments ("{{" and "}}" give braces); see Substitute.
  std::string GetLocalizedString(const std::string& table, const std::string& key,
                                 const std::vector<std::string>& arguments);
  // Replaces each "{n}" by arguments[n]; a brace group that is not a plain index in range stays as written.
  static std::string Substitute(std::string_view format, const std::vector<std::string>& arguments);

  // One string table in one locale, read on first use ("KTR", "en" reads "KTR.en").
  using Table = std::map<std::string, std::string, std::less<>>;
  const Table& LoadTable(const std::string& table, const std::string& code);

 private:
  void WarnOnce(const std::string& what);

  std::optional<std::vector<Locale>> locales;
  std::optional<Locale> selected;
  std::map<std::string, Table> tables;  // by asset key
  std::set<std::string> warned;
};

}  // namespace engine
