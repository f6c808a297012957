/*
 * Builds the summary in two steps: Lines joins what a formatter such as Factor returns, and Show
 * displays it.
 */
#include "widgets/Common/StatBoostText.h"

#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/NumberExtensions.h"

std::string StatBoostText::Factor(StatType stat, float value) {
  return LocalizationUtils::GetStatLocalized(stat) + " x" + NumberExtensions::SimpleFormat(value, "C2") + "\n";
}

// No separator is added between lines, so the formatter must end each one with its own line break.
std::string StatBoostText::Lines(const StatDictionary& stats, const Line& line) {
  std::string text;
  for (const auto& [stat, value] : stats)
    if (value > 0) text += line(stat, value);
  return text;
}

void StatBoostText::Show(const std::string& text, engine::Text& statInfo, engine::GameObject* notifyObject) {
  if (notifyObject) notifyObject->SetActive(text.empty());
  statInfo.text = text;
}
