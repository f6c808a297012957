/*
 * Builds the localized texts of daily and event quests. The name of the quest type gives the
 * localization key, and a switch on the type decides which arguments go with it. Unit names are
 * localized first and then passed into the quest text as an argument.
 */
#include "core/Data/Player.h"
#include "core/Utilities/Extensions/StringExtensions.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Quest/QuestHelper.h"

namespace {

// Renaming a quest type changes its key, so the localization entries have to change with it;
// CollectGold, for example, becomes collect_gold.
std::string QuestKey(QuestType questType) { return StringExtensions::ToSnakeCase(engine::EnumToString(questType)); }

std::string UnitName(int unitId) {
  // Unit 12 is looked up under unit_name_12.
  return LocalizationUtils::GetGeneralLocalized(TextFormat::Format("unit_name_{0}", unitId));
}

// The line-up unit at the spawn quest's position; 0 past the line-up.
std::string GetUnitName(QuestType questType) {
  // The keys come in map order, the same order in which LineUpUnit counts when the required amount
  // is computed, so both use the same position for a quest type.
  std::vector<int> lineUp = Player::CurrentUser().CurrentUnits.Keys();
  auto position = static_cast<std::size_t>(questType);
  return UnitName(position < lineUp.size() ? lineUp[position] : 0);
}

// The unlocked unit of the last event age whose age equals the quest's required age; unit 0 when none.
std::string GetUnitEventName(const QuestData& quest) {
  int unitId = 0;
  // For unlock quests, required holds an age to match against the rows, not an amount to reach.
  for (const AgeData& row : DesignTableOf<MonsterTimelineConfig>().items)
    if (row.age == quest.required)
      unitId = quest.questType == QuestType::UnlockUnit2 ? row.playerUnit.secondUnit : row.playerUnit.thirdUnit;
  return UnitName(unitId);
}

}  // namespace

std::string QuestHelper::GetDescription(const QuestData& questData) {
  std::string progress = GlobalFunction::ShortFormat(questData.progress);
  std::string required = GlobalFunction::ShortFormat(questData.required);
  std::string key = QuestKey(questData.questType);
  switch (questData.questType) {
    case QuestType::SpawnUnit1:
    case QuestType::SpawnUnit2:
    case QuestType::SpawnUnit3:
      // The unit name comes first, so progress and required are the second and third arguments
      // here but the first and second in the default case. The localized texts have to follow that
      // order.
      return LocalizationUtils::GetGeneralLocalized(key, GetUnitName(questData.questType), progress, required);
    default:
      return LocalizationUtils::GetGeneralLocalized(key, progress, required);
  }
}

std::string QuestHelper::GetEventQuestDescription(const QuestData& questData) {
  std::string key = QuestKey(questData.questType);
  switch (questData.questType) {
    case QuestType::UnlockUnit2:
    case QuestType::UnlockUnit3:
      return LocalizationUtils::GetGeneralLocalized(key, GetUnitEventName(questData));
    case QuestType::DefeatAge:
      // The required value is the age to defeat; progress is left out of this text.
      return LocalizationUtils::GetGeneralLocalized(key, questData.required);
    default:
      return LocalizationUtils::GetGeneralLocalized(key, questData.progress, questData.required);
  }
}
