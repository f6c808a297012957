/*
 * Turns an enumerator's name into a table key by converting it to snake case and adding a prefix
 * or suffix, so renaming an enumerator also changes the key that is looked up.
 */
#include "core/Utilities/Localization/LocalizeKeys.h"

#include "core/Utilities/Extensions/StringExtensions.h"

std::string LocalizeKeys::GetResourceNameKey(ResourceID resourceType, int) {
  return StringExtensions::ToSnakeCase(engine::EnumToString(resourceType));
}

std::string LocalizeKeys::GetResourceDescriptionKey(ResourceID resourceType, int) {
  // The suffix passes through ToSnakeCase together with the name; the prefixes of the two builders
  // below are joined after the conversion.
  return StringExtensions::ToSnakeCase(engine::EnumToString(resourceType) + "_desc");
}

std::string LocalizeKeys::GetQuestKey(QuestType questType) {
  return "quest_" + StringExtensions::ToSnakeCase(engine::EnumToString(questType));
}

std::string LocalizeKeys::GetEntityStatKey(StatType statType) {
  return "stat_" + StringExtensions::ToSnakeCase(engine::EnumToString(statType));
}
