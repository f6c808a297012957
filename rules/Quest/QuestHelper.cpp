/*
 * Draws the day's quest ids and turns table rows into quests with a required amount. GenDailyQuest
 * makes the list, GetFirstDailyQuest and GetNextDailyQuest step along it, and GetDailyQuestData
 * builds each quest from its row. The amount is computed from the player's food speed, line-up and
 * enemy age and stored when the quest is built. An id without a daily row ends the day's quests.
 */
#include "rules/Quest/QuestHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Data/Player.h"
#include "engine/core/Random.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

const QuestDataConfig& Quests() { return DesignTableOf<QuestDataConfig>(); }

const QuestConfigElement* Row(const std::vector<QuestConfigElement>& rows, int id) {
  return FirstOrNull(rows, [&](const QuestConfigElement& row) { return row.id == id; });
}

// Insertion sort whose every comparison is a random +1 or -1: a random, not uniformly shuffled, order that stays
// well defined however the draws fall.
void RandomOrder(std::vector<int>& list) {
  // Range(0, 2) gives 0 or 1, so the comparison is 1 or -1: an element moves one place left on
  // each 1 and stops at the first -1 or at the front.
  for (std::size_t i = 1; i < list.size(); ++i)
    for (std::size_t j = i; j > 0 && 1 - 2 * engine::Random::Range(0, 2) > 0; --j) std::swap(list[j - 1], list[j]);
}

// Float formulas truncated toward zero; a zero divisor (infinity), a negative or a result that does not fit gives 1.
int TruncatedRequired(float value) {
  // Tested before the cast, because converting an infinity or NaN to int is undefined. NaN arises
  // from 0 / 0, when both the food and the cost are 0.
  if (!std::isfinite(value) || value < 0 || value > static_cast<float>(std::numeric_limits<int>::max())) return 1;
  return static_cast<int>(value);
}

// Returned as float so that a cost of 0 makes the quotient infinite or NaN, which
// TruncatedRequired catches, where an integer division would be undefined.
float FoodCost(int unitId) { return static_cast<float>(DesignTableOf<UnitStatConfig>().GetCostFood(unitId)); }

int LineUpUnit(const UserInfo& user, std::size_t position) {
  std::size_t i = 0;
  // Every entry counts toward the position, whatever its unlocked value.
  for (const auto& [unitId, unlocked] : user.CurrentUnits)
    if (i++ == position) return unitId;
  return 0;
}

}  // namespace

std::vector<int> QuestHelper::GenDailyQuest() {
  const QuestCommonConfig& common = Quests().FirstOnlyConfig();
  std::vector<int> list = common.questRandom;
  RandomOrder(list);
  // One place is kept for the ads quest: a numberDailyQuest of 5 draws 4. Without the max, a
  // setting of 0 would turn -1 into a huge unsigned count.
  std::size_t drawn = static_cast<std::size_t>(std::max(common.numberDailyQuest - 1, 0));
  std::vector<int> result(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(drawn, list.size())));
  bool firstGame = Player::CurrentUser().Tracking.QuestCount == 0 && !result.empty();
  if (firstGame) {
    auto it = std::find(result.begin(), result.end(), common.questCoinFirstGame);
    // If the coin quest was drawn anyway, the front id takes its place, so no id is lost or
    // doubled: 7, 3, 9 with coin quest 9 becomes 9, 3, 7. If it was not drawn, it replaces the
    // front id.
    if (it != result.end()) *it = result.front();
    result.front() = common.questCoinFirstGame;
  }
  // Starting at 1 in the first game keeps the coin quest in front; otherwise the ads quest lands
  // at 0, 1 or 2.
  int position = firstGame ? engine::Random::Range(1, 3) : engine::Random::Range(0, 3);
  // A short list may have fewer places than the draw allows, and inserting beyond the end is
  // undefined.
  position = std::min(position, static_cast<int>(result.size()));
  result.insert(result.begin() + position, common.questAds);
  return result;
}

QuestData QuestHelper::GetFirstDailyQuest(const std::vector<int>& questId) {
  return questId.empty() ? EndOfDayQuest() : GetDailyQuestData(questId.front());
}

QuestData QuestHelper::GetDailyQuestData(int id) {
  const QuestConfigElement* row = Row(Quests().elements, id);
  if (!row) return EndOfDayQuest();
  return QuestData(row->id, row->questType, GetValueQuestRequired(*row), 0);
}

QuestData QuestHelper::GetNextDailyQuest() {
  const UserInfo& user = Player::CurrentUser();
  // The end-of-day marker has type None too, so asking again after the last quest returns the
  // marker unchanged.
  if (user.CurrentQuest.questType == QuestType::None) return user.CurrentQuest;
  const auto& list = user.ListQuestDaily;
  // The last id is left out because nothing follows it; it falls through to the end-of-day marker,
  // as does an id not in the list. Writing i + 1 also keeps an empty list from wrapping below
  // zero.
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    if (list[i] == user.CurrentQuest.id) return GetDailyQuestData(list[i + 1]);
  return EndOfDayQuest();
}

ResourceData QuestHelper::GetResourceReward(int currentQuestID) {
  const QuestConfigElement* row = Row(Quests().elements, currentQuestID);
  return row ? row->resourceData : ResourceData{};
}

ResourceData QuestHelper::GetResourceEventReward(int currentQuestID) {
  const QuestConfigElement* row = Row(Quests().eventElements, currentQuestID);
  return row ? row->resourceData : ResourceData{};
}

const std::vector<int>* QuestHelper::GetListQuestIdDepend(int questId) {
  const QuestConfigElement* row = Row(Quests().eventElements, questId);
  return row ? &row->checkFinish : nullptr;
}

int QuestHelper::GetValueQuestRequired(const QuestConfigElement& element) {
  if (element.fixedRequired > 0) return element.fixedRequired;
  const UserInfo& user = Player::CurrentUser();
  float foodSpeed = 0;
  ResourceData cost;
  // Called for foodSpeed alone; the returned flag and the cost are not used.
  user.IsMaxFoodProgression(foodSpeed, cost);
  float food = foodSpeed * 100;
  switch (element.questType) {
    case QuestType::SpawnUnit1:
    case QuestType::SpawnUnit2:
    case QuestType::SpawnUnit3:
      // The numeric value of the quest type is the line-up position, so renumbering the enum would
      // change which unit is meant. With a foodSpeed of 0.5, food is 50, and a unit costing 20
      // gives 2.5, cut to 2.
      return TruncatedRequired(food / FoodCost(LineUpUnit(user, static_cast<std::size_t>(element.questType))));
    case QuestType::SpawnAnyUnit:
      return TruncatedRequired(food / FoodCost(LineUpUnit(user, 0)));
    case QuestType::CollectGold: {
      const AgeData* age = DesignTableOf<TimelineConfig>().GetAgeData(user.CurrentTimeLine, user.HighestEnemyAgeIndex);
      float drop = age ? static_cast<float>(DesignTableOf<UnitStatConfig>().GetDropGold(age->enemyUnit.firstUnit)) : 0;
      // The number of first line-up units the food pays for, times the gold dropped by the enemy's
      // first unit: food 50, drop 6 and cost 20 give 15.
      return TruncatedRequired(food * drop / FoodCost(LineUpUnit(user, 0)));
    }
    case QuestType::ProduceFood:
      return TruncatedRequired(food);
    default:
      return 1;
  }
}
