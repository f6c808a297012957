/*
 * Credits the player with coins or food when a unit dies or is recovered. The drop coroutines
 * filter by side and game state, derive an amount from the caller's value or the design table, and
 * end in PayDrop. PayDrop credits the account first and fetches the icon afterwards, so a missing
 * icon costs the player nothing; the icon's collect callback then posts the totals to listeners.
 * The two Can methods roll a chance and start an effect on success, so calling one twice for the
 * same death means two rolls and possibly two effects.
 */
#include <cmath>
#include <limits>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/Drops/RewardResourceVisual.h"
#include "battle/GameServices/DungeonStage.h"
#include "core/Data/Player.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/DungeonHelper.h"
#include "rules/Quest/QuestHelper.h"
#include "rules/Stat/StatHelper.h"

namespace {

GameState CurrentGameState() { return GameServices::Instance().gameState(); }

// (1 + bonus) times the value, truncated toward zero; a value beyond the integer range pays nothing.
std::int64_t WithBonus(float bonus, int value) {
  // A bonus of 0.25 on a value of 10 gives 12.5, which is paid as 12.
  float amount = (1.0f + bonus) * static_cast<float>(value);
  // Converting NaN, infinity or a float beyond the 64-bit range to an integer is undefined
  // behaviour, so this test must come before the cast. The limit sits just under 2^63, about
  // 9.22e18.
  if (!std::isfinite(amount) || std::fabs(amount) >= 9.2e18f) return 0;
  return static_cast<std::int64_t>(amount);
}

int FirstKey(const engine::OrderedMap<int, bool>& units) { return units.empty() ? 0 : units.begin()->first; }

}  // namespace

// Pays for enemies in Battle only. A nonzero dropValue replaces the table amount and skips the
// doubling roll; zero goes through GetDropResource, which may double. The quest counts a given
// dropValue without its bonus: 100 with a bonus of 0.5 pays 150 and advances the quest by 100. On
// the table path the quest advances by the full amount paid.
engine::Task<> BaseCharacterController::DropGold(int dropValue) {
  if (isPlayer || CurrentGameState() != GameState::Battle) co_return;
  std::int64_t amount = dropValue != 0 ? WithBonus(StatHelper::GetMultiplierStat(StatType::BonusCoinGained), dropValue)
                                       : GetDropResource().value;
  QuestHelper::UpdateQuest(QuestType::CollectGold, dropValue != 0 ? dropValue : amount);
  co_await PayDrop("drop_gold_item", ResourceID::CoinInGame, amount, true);
}

// The Monster counterpart of DropGold, with its own bonus stat. It has no doubling roll and does
// not touch the gold quest.
engine::Task<> BaseCharacterController::DropMonsterCoin(int dropValue) {
  if (isPlayer || CurrentGameState() != GameState::Monster) co_return;
  int value = dropValue != 0 ? dropValue : DesignTableOf<UnitStatConfig>().GetDropGold(unitId);
  std::int64_t amount = WithBonus(StatHelper::GetMultiplierStat(StatType::BonusMonsterCoinGained), value);
  co_await PayDrop("drop_monster_coin", ResourceID::CoinInGame, amount, true);
}

engine::Task<> BaseCharacterController::DropFoodByRecover(float dropPercent) {
  GameState state = CurrentGameState();
  if (!isPlayer || state == GameState::Lobby || state == GameState::EndGame) co_return;
  float refund = dropPercent * static_cast<float>(DesignTableOf<UnitStatConfig>().GetCostFood(unitId));
  // nearbyint follows the current rounding mode, by default half to even: 0.5 of a cost of 5 is
  // 2.5 and refunds 2. A non-finite product refunds nothing, as it cannot be cast.
  std::int64_t amount = std::isfinite(refund) ? static_cast<std::int64_t>(std::nearbyint(refund)) : 0;
  co_await PayDrop(state == GameState::Monster ? "drop_monster_coin" : "drop_food_item", ResourceID::Food, amount,
                   true);
}

// There is no side check here; DropOnDeath calls it after CanDropFood, which turns player units
// away. The amount is the food cost of the unit that ExtraFoodUnitId picks for the current mode,
// not that of the dying unit.
engine::Task<> BaseCharacterController::DropFoodByExtraFoodDrop() {
  GameState state = CurrentGameState();
  if (state == GameState::Lobby || state == GameState::EndGame) co_return;
  std::int64_t amount = DesignTableOf<UnitStatConfig>().GetCostFood(ExtraFoodUnitId());
  co_await PayDrop("drop_food_item", ResourceID::Food, amount, false);
}

// Each mode keeps its first unit in a different place, hence the switch. Zero stands for no unit,
// for example with an empty unit map or a boss age without a row, and the caller passes it on to
// the cost lookup.
int BaseCharacterController::ExtraFoodUnitId() const {
  UserInfo& user = Player::CurrentUser();
  switch (CurrentGameState()) {
    case GameState::Battle:
      return FirstKey(user.CurrentUnits);
    case GameState::Zombie:
      return DungeonHelper::GetZombieFirstUnitId(user.curZombieAgeIndex);
    case GameState::Monster:
      return FirstKey(Player::CurrentUserEvent().CurrentUnits);
    case GameState::Legend:
      return DungeonHelper::GetLegendFirstUnitId(user.curLegendAgeIndex);
    case GameState::Boss: {
      const auto& rows = DesignTableOf<DungeonConfig>().items;
      // The boss row is reached by index, so a table with too few rows has to be caught before the
      // access.
      if (rows.size() <= static_cast<std::size_t>(DungeonRow::Boss)) return 0;
      for (const DungeonAgeData& stage : rows[static_cast<std::size_t>(DungeonRow::Boss)].modeData)
        if (stage.age == user.curBossAgeIndex) return stage.playerUnit.firstUnit;
      return 0;
    }
    case GameState::Lobby:
    case GameState::EndGame:
      break;
  }
  return 0;
}

// Not a plain getter: the doubling roll happens inside, so two calls can return different values.
// The doubling comes after truncation: 10 gold with a bonus of 0.25 becomes 12, then 24.
ResourceData BaseCharacterController::GetDropResource() {
  ResourceData data;
  data.resourceType = ResourceID::CoinInGame;
  data.value = WithBonus(StatHelper::GetMultiplierStat(StatType::BonusCoinGained),
                         DesignTableOf<UnitStatConfig>().GetDropGold(unitId));
  if (CanDoubleCoinDrop()) data.value *= 2;
  return data;
}

// The chances are the dying enemy's own plus the player's bonus, which no enemy table carries.
bool BaseCharacterController::CanDoubleCoinDrop() {
  if (isPlayer) return false;
  const float* chance = FinalStat.Find(StatType::ExtraCoinDrop);
  GameState state = CurrentGameState();
  // An enemy without the stat never doubles, however large the player's bonus is, because the
  // missing entry ends the check before the sum is formed.
  if (!chance || state == GameState::Zombie || state == GameState::Legend || state == GameState::Monster ||
      state == GameState::Boss)
    return false;
  if (!GlobalFunction::RandomProbability(*chance + StatHelper::GetMultiplierStat(StatType::ExtraCoinDrop)))
    return false;
  SpawnDoubleCoinFx().Forget();
  return true;
}

// Works like CanDoubleCoinDrop, but Monster is the one mode excluded here; food can also drop in
// Zombie, Legend and Boss.
bool BaseCharacterController::CanDropFood() {
  if (isPlayer) return false;
  const float* chance = FinalStat.Find(StatType::ExtraFoodDrop);
  if (!chance || CurrentGameState() == GameState::Monster) return false;
  if (!GlobalFunction::RandomProbability(*chance + StatHelper::GetMultiplierStat(StatType::ExtraFoodDrop)))
    return false;
  SpawnDropFoodFx().Forget();
  return true;
}

// The key is taken by value because the coroutine still needs it after the wait, for the log
// messages. With postTarget false the notification carries only the earlier total and leaves out
// the target value.
engine::Task<> BaseCharacterController::PayDrop(std::string iconKey, ResourceID resource, std::int64_t amount,
                                                bool postTarget) {
  UserInfo& user = Player::CurrentUser();
  user.AddResource(resource, amount, false);
  std::int64_t targetValue = user.GetResource(resource);
  // Both totals are fixed now, since other drops may change the account before the icon is
  // collected. A balance of 112 after paying 12 yields 100 and 112.
  std::int64_t previousValue = targetValue - amount;

  engine::GameObject* icon = nullptr;
  try {
    icon = co_await PoolManager::Instance()->Get(iconKey, GetCancellationTokenOnDestroy(), true);
  } catch (const engine::OperationCanceled&) {
    co_return;  // the dropper is gone; the amount is paid all the same
  } catch (const std::exception& e) {
    engine::Debug::LogError("Drop icon \"" + iconKey + "\" not shown: " + e.what());
    co_return;
  }
  auto* visual = icon->GetComponent<RewardResourceVisual>();
  if (!visual) {
    engine::Debug::LogError("Drop icon \"" + iconKey + "\" has no RewardResourceVisual");
    PoolManager::Instance()->Remove(icon);
    co_return;
  }
  // Captures plain values and not this, so the callback stays valid when the dropper no longer
  // exists at collection time.
  auto onCollect = [resource, previousValue, targetValue, postTarget] {
    Hashtable data{{HashTableData::ResourceID, static_cast<int>(resource)}, {HashTableData::PreValue, previousValue}};
    if (postTarget) data.Set(HashTableData::TargetValue, targetValue);
    NotificationCenter::Instance().Post(NT::UpdateResource, data);
  };
  engine::Vector3 position = transform()->position();
  visual->Init(engine::Vector2(position.x, position.y), onCollect, false, resource);
}
