/*
 * Serves translated texts from JSON assets that are read on first use and then kept in memory. A
 * lookup takes the selected locale's code, gets the table stored under "table.code" and returns
 * the entry, or warns and returns the key itself. Because the code is part of the cache key,
 * switching the locale needs no clearing: the next lookup uses another table. The overload with
 * arguments passes the found text, or the placeholder key, through Substitute.
 */
#include "engine/text/Localization.h"

#include <charconv>
#include <set>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

std::vector<Locale> ReadLocales(const json::Json& root) {
  const std::string where = std::string("locales '") + Localization::LocalesAssetKey + "'";
  if (!root.is_array()) throw ContentError(where + ": expected a list of locales");
  std::vector<Locale> out;
  std::set<std::string> codes;
  for (std::size_t i = 0; i < root.size(); ++i) {
    const auto& j = root[i];
    const std::string at = where + " [" + std::to_string(i) + "]";
    auto text = [&](const char* field, bool required) {
      if (!j.contains(field)) {
        if (required) throw ContentError(at + ": missing \"" + field + "\"");
        return std::string();
      }
      if (!j[field].is_string()) throw ContentError(at + ": \"" + field + "\" must be a text");
      return j[field].get<std::string>();
    };
    // Must come before the first call of text, which looks fields up by name and so needs an
    // object.
    if (!j.is_object()) throw ContentError(at + ": expected an object");
    Locale locale{text("code", true), text("name", true), text("nativeName", false)};
    // The set's insert reports false for a code already seen, so a second "en" rejects the whole
    // list.
    if (locale.code.empty() || !codes.insert(locale.code).second)
      throw ContentError(at + ": empty or repeated code '" + locale.code + "'");
    ValidateContentKey(locale.code);
    out.push_back(std::move(locale));
  }
  return out;
}

}  // namespace

Localization& Localization::Current() { return Engine::Current().Service<Localization>(); }

const std::vector<Locale>& Localization::AvailableLocales() {
  // An unset optional means not loaded yet. An empty list counts as loaded, so a missing asset is
  // not tried again on each call.
  if (!locales)
    locales = ContentLoader::Current().LoadDataOrEmpty<std::vector<Locale>>(LocalesAssetKey, ReadLocales,
                                                                            "no locales available");
  return *locales;
}

// Setting the optional also keeps the asset from being read later. Pointers that FindLocale gave
// into the former list must not be used after this.
void Localization::SetAvailableLocales(std::vector<Locale> list) { locales = std::move(list); }

const Locale* Localization::FindLocale(std::string_view code) {
  for (const Locale& l : AvailableLocales())
    if (l.code == code) return &l;
  return nullptr;
}

const Localization::Table& Localization::LoadTable(const std::string& table, const std::string& code) {
  const std::string key = table + "." + code;
  if (auto it = tables.find(key); it != tables.end()) return it->second;
  auto read = [&](const json::Json& root) {
    if (!root.is_object()) throw ContentError("string table '" + key + "': expected an object of texts");
    Table entries;
    for (auto& [entry, value] : root.items()) {
      if (!value.is_string()) throw ContentError("string table '" + key + "': entry '" + entry + "' is not a text");
      entries.emplace(entry, value.get<std::string>());
    }
    return entries;
  };
  // An empty result is stored as well, so a failed table is read once. Map nodes stay put on
  // insertion, which keeps references handed out earlier valid.
  return tables.emplace(key, ContentLoader::Current().LoadDataOrEmpty<Table>(key, read, "its texts show their keys"))
      .first->second;
}

void Localization::WarnOnce(const std::string& what) {
  if (warned.insert(what).second) Debug::LogWarning(what);
}

std::string Localization::GetLocalizedString(const std::string& table, const std::string& key) {
  if (!selected) {
    WarnOnce("no locale selected for '" + table + "'");
    return key;
  }
  const Table& entries = LoadTable(table, selected->code);
  if (auto it = entries.find(key); it != entries.end()) return it->second;
  WarnOnce("no text for '" + key + "' in string table '" + table + "." + selected->code + "'");
  return key;
}

std::string Localization::GetLocalizedString(const std::string& table, const std::string& key,
                                             const std::vector<std::string>& arguments) {
  return Substitute(GetLocalizedString(table, key), arguments);
}

std::string Localization::Substitute(std::string_view format, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // Tested before the index form, so "{{0}}" comes out as "{0}" and takes no argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      auto close = format.find('}', i);
      if (close != std::string_view::npos) {
        std::string_view digits = format.substr(i + 1, close - i - 1);
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The number must fill the whole group: "{1}" with two arguments gives the second, while
        // "{}", "{1x}", "{-1}" or an index out of range falls through, copying just the '{' and
        // leaving the rest to later rounds.
        if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size() && index < arguments.size()) {
          out += arguments[index];
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace engine
