#pragma once
#include <string>
#include <string_view>

#include "core/Data/GameEnums.h"
#include "core/Data/ResourceID.h"
#include "core/Utilities/TextFormat.h"

struct LocalizeTable {
  static constexpr std::string_view GENERAL = "KTR";  // the game's only string table
};

// Every player-visible text: a key of the "KTR" table in the selected language, with composite format arguments.
struct LocalizationUtils {
  // An empty key gives the empty text without a lookup. A text that does not fit its arguments is logged and
  // filled in where it can be.
  static std::string ToLocalized(std::string_view tableRef, std::string_view entryRef, const FormatArgs& arguments);
  static std::string GetGeneralLocalized(std::string_view keyLocalize, const FormatArgs& arguments = {});
  template <class... A>
  requires(sizeof...(A) > 0) static std::string
      GetGeneralLocalized(std::string_view keyLocalize, const A&... arguments) {
    return GetGeneralLocalized(keyLocalize, FormatArgs{FormatArg(arguments)...});
  }
  // "login_success" whatever the sign-in method.
  static std::string GetLoginSuccessLocalized(int authMethod);
  static std::string GetResourceLocalized(ResourceID resourceType, int resourceId);
  // ToSnakeCase(member name) + "_description".
  static std::string GetResourceDescriptionLocalized(ResourceID resourceType, int resourceId);
  // The name of a stat, wherever a screen shows one (LocalizeKeys::GetEntityStatKey).
  static std::string GetStatLocalized(StatType statType);

  // The display language: the stored choice when a locale's name contains it, else the device language when a
  // locale's name contains its name, else the first locale whose name starts with English, else none.
  static void InitSelectedLocale();
};
