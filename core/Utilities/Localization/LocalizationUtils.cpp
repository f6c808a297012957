/*
 * Looks up texts in the selected language, fills in their arguments and chooses that language. The
 * specific getters only build a key and pass it through GetGeneralLocalized to ToLocalized, which
 * does the lookup and formatting. InitSelectedLocale sets the locale on the same shared
 * localization object that the lookups read.
 */
#include "core/Utilities/Localization/LocalizationUtils.h"

#include "core/Utilities/Extensions/StringExtensions.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/PlayerSettings.h"
#include "engine/core/Debug.h"
#include "engine/text/Localization.h"

std::string LocalizationUtils::ToLocalized(std::string_view tableRef, std::string_view entryRef,
                                           const FormatArgs& arguments) {
  if (entryRef.empty()) return {};
  std::string text = engine::Localization::Current().GetLocalizedString(std::string(tableRef), std::string(entryRef));
  // Text without arguments skips formatting, so braces in it are neither parsed nor able to raise
  // a FormatError.
  if (arguments.empty()) return text;
  try {
    return TextFormat::Format(text, arguments);
  } catch (const FormatError& e) {
    // A translation with a bad placeholder must not stop the screen, so the error is logged and
    // the arguments, turned into plain strings, go through the engine's simpler substitution.
    engine::Debug::LogWarning("Text \"" + std::string(entryRef) + "\" does not fit its arguments: " + e.what());
    std::vector<std::string> plain;
    for (const auto& a : arguments) plain.push_back(a.ToString());
    return engine::Localization::Substitute(text, plain);
  }
}

std::string LocalizationUtils::GetGeneralLocalized(std::string_view keyLocalize, const FormatArgs& arguments) {
  return ToLocalized(LocalizeTable::GENERAL, keyLocalize, arguments);
}

std::string LocalizationUtils::GetLoginSuccessLocalized(int) {
  return GetGeneralLocalized(LocalizeKeys::LOGIN_SUCCESS);
}

std::string LocalizationUtils::GetResourceLocalized(ResourceID resourceType, int) {
  // The key comes from the enum member's name, so renaming a member also changes the key its text
  // is found under.
  return GetGeneralLocalized(StringExtensions::ToSnakeCase(engine::EnumToString(resourceType)));
}

std::string LocalizationUtils::GetResourceDescriptionLocalized(ResourceID resourceType, int) {
  return GetGeneralLocalized(StringExtensions::ToSnakeCase(engine::EnumToString(resourceType)) + "_description");
}

std::string LocalizationUtils::GetStatLocalized(StatType statType) {
  return GetGeneralLocalized(LocalizeKeys::GetEntityStatKey(statType));
}

void LocalizationUtils::InitSelectedLocale() {
  auto& localization = engine::Localization::Current();
  const auto& locales = localization.AvailableLocales();
  // Gives the first match in list order as a pointer into locales, or null; the chosen locale is
  // copied when it is selected below.
  auto firstWhere = [&](auto pred) -> const engine::Locale* {
    for (const auto& locale : locales)
      if (pred(locale.name)) return &locale;
    return nullptr;
  };
  const engine::Locale* chosen = nullptr;
  // The empty check matters because find with an empty string matches every name, which would
  // select the first locale and bypass the device language.
  if (std::string stored = PlayerSettings::SelectedLanguage(); !stored.empty())
    chosen = firstWhere([&](const std::string& name) { return name.find(stored) != std::string::npos; });
  if (!chosen) {
    const std::string& device = localization.systemLanguage;
    chosen = firstWhere([&](const std::string& name) { return name.find(device) != std::string::npos; });
  }
  if (!chosen) chosen = firstWhere([](const std::string& name) { return name.starts_with("English"); });
  // If even English is absent, the selection is explicitly set to none.
  localization.SetSelectedLocale(chosen ? std::optional<engine::Locale>(*chosen) : std::nullopt);
}
