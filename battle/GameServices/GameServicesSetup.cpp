/*
 * Prepares battles, fills the home screens with bases and applies backgrounds, as coroutines
 * around content that loads on demand. A battle set-up resets panels, sides, container, food and
 * the spending counter before its first wait, then places its bases one at a time through
 * PlaceBattleBase, which builds on PlaceBase. The home screens use PlaceBase alone, so their bases
 * join no side. Dungeon entry points only choose a row, and the shared methods read the chosen
 * stage from the player's record. Backgrounds differ in how the sprite id is found and then share
 * ApplyBackground.
 */
#include <stdexcept>
#include <string>

#include "battle/GameServices/BattleCoins.h"
#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Data/Player.h"
#include "core/UI/Sprites/SpriteAssetsLoader.h"
#include "core/Utilities/Constants/Constants.h"
#include "engine/content/ContentLoader.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

// The first unit of the line-up costs PRE_FOOD_VALUE more food than a battle starts with.
std::int64_t StartingFood(const engine::OrderedMap<int, bool>& currentUnits) {
  // An empty line-up falls back to unit id 0 for the cost lookup, because begin() of an empty map
  // must not be dereferenced. As an example, a cost of 50 with a PRE_FOOD_VALUE of 30 gives 20
  // food at the start.
  int firstUnit = currentUnits.empty() ? 0 : currentUnits.begin()->first;
  return DesignTableOf<UnitStatConfig>().GetCostFood(firstUnit) - Constants::PRE_FOOD_VALUE;
}

}  // namespace

engine::Task<TowerController*> GameServices::PlaceBase(int baseId, engine::CancellationToken cancellationToken) {
  // The base id in decimal is the template's content key, so base 101 loads "101".
  std::string key = std::to_string(baseId);
  auto baseTemplate = co_await engine::ContentLoader::Current().LoadTemplateAsync(key, cancellationToken);
  // The copy keeps the template's placement relative to the container.
  engine::GameObject* copy = baseTemplate->Instantiate(EntityContainer.Get());
  // Activated explicitly, so the copy is switched on whatever state it was instantiated in.
  copy->SetActive(true);
  auto* tower = copy->GetComponent<TowerController>();
  if (!tower) throw std::runtime_error("base template " + key + " has no TowerController");
  co_return tower;
}

// towerSetup is taken by value: the coroutine keeps its own copy, which is still valid when the
// load finishes and the caller's lambda is gone.
engine::Task<void> GameServices::PlaceBattleBase(int baseId, bool isPlayer, TowerSetup towerSetup,
                                                 engine::CancellationToken cancellationToken) {
  TowerController* tower = co_await PlaceBase(baseId, cancellationToken);
  (isPlayer ? playerTower : enemyTower) = tower;
  // Runs after the tower handle is set and before the base joins its side, so code walking the
  // list does not meet a base without its stats. There is no wait between these steps.
  towerSetup(*tower);
  (isPlayer ? playerList : enemyList).emplace_back(tower);
}

engine::Task<void> GameServices::InitGamePlay(engine::RectTransform* coinPanel, engine::RectTransform* foodPanel,
                                              engine::RectTransform* hudPanel,
                                              engine::CancellationToken cancellationToken) {
  coinPanelRect = coinPanel;
  foodPanelRect = foodPanel;
  parentPanel = hudPanel;
  // Emptied before the new bases load, because PlaceBattleBase appends: an entry left from the
  // previous fight would keep the new base from being entry 0.
  playerList.clear();
  enemyList.clear();
  DestroyContainerChildren();
  UserInfo& user = Player::CurrentUser();
  user.SetResource(ResourceID::Food, StartingFood(user.CurrentUnits));
  // Empties CoinInGame as well as recording the currency, so coins of an earlier battle must have
  // been credited before this point.
  BattleCoins::StartCollecting(ResourceID::Coin);
  foodSpend = 0;
  // Awaited before the enemy base starts loading, so a failure here ends the set-up with no enemy
  // base placed.
  co_await PlaceBattleBase(
      Player::CurrentUser().GetPlayerBaseId(), true, [](TowerController& t) { t.InitTowerStat(true); },
      cancellationToken);
  // The enemy base id is looked up only now, after the wait, so it reflects the record as it
  // stands once the player base is in place.
  co_await PlaceBattleBase(
      Player::CurrentUser().GetEnemyBaseId(), false, [](TowerController& t) { t.InitTowerStat(false); },
      cancellationToken);
}

// Takes the steps of InitGamePlay in the same order, but reads line-up and base ids from the event
// record, collects MonsterCoin and uses the event's tower stats.
engine::Task<void> GameServices::InitMonsterGamePlay(engine::RectTransform* coinPanel, engine::RectTransform* foodPanel,
                                                     engine::RectTransform* hudPanel,
                                                     engine::CancellationToken cancellationToken) {
  coinPanelRect = coinPanel;
  foodPanelRect = foodPanel;
  parentPanel = hudPanel;
  playerList.clear();
  enemyList.clear();
  DestroyContainerChildren();
  // The event has its own line-up, but food and battle coins are balances of the main record.
  UserInfo& user = Player::CurrentUser();
  user.SetResource(ResourceID::Food, StartingFood(Player::CurrentUserEvent().CurrentUnits));
  BattleCoins::StartCollecting(ResourceID::MonsterCoin);
  foodSpend = 0;
  co_await PlaceBattleBase(
      Player::CurrentUserEvent().GetPlayerBaseId(), true, [](TowerController& t) { t.InitMonsterTowerStat(true); },
      cancellationToken);
  co_await PlaceBattleBase(
      Player::CurrentUserEvent().GetEnemyBaseId(), false, [](TowerController& t) { t.InitMonsterTowerStat(false); },
      cancellationToken);
}

// Shared by the three dungeons. It leaves the coin and food panel handles alone, and does not
// touch CoinInGame or its recorded currency. Stage 0, meaning no choice yet, fails the check
// below.
engine::Task<void> GameServices::InitDungeonPlay(DungeonRow row, engine::RectTransform* hudPanel,
                                                 engine::CancellationToken cancellationToken) {
  int baseId = DungeonPlayerBaseId(row);
  // Checked first, so a stage the table lacks leaves the fight as it was.
  RequireDungeonStage(row, CurrentDungeonStage(row));
  parentPanel = hudPanel;
  playerList.clear();
  enemyList.clear();
  DestroyContainerChildren();
  Player::CurrentUser().SetResource(ResourceID::Food, 0);
  foodSpend = 0;
  // The lambda copies row instead of referring to it, and one base is all that is placed:
  // enemyList stays empty until something spawns.
  co_await PlaceBattleBase(
      baseId, true, [row](TowerController& t) { t.InitDungeonTowerStat(row); }, cancellationToken);
}

// Not a coroutine itself: it passes on the task of InitDungeonPlay, so a missing stage shows up
// when that task is awaited.
engine::Task<void> GameServices::InitZombiePlay(engine::RectTransform* hudPanel,
                                                engine::CancellationToken cancellationToken) {
  return InitDungeonPlay(DungeonRow::Zombie, hudPanel, cancellationToken);
}

engine::Task<void> GameServices::InitLegendPlay(engine::RectTransform* hudPanel,
                                                engine::CancellationToken cancellationToken) {
  return InitDungeonPlay(DungeonRow::Legend, hudPanel, cancellationToken);
}

engine::Task<void> GameServices::InitBossPlay(engine::RectTransform* hudPanel,
                                              engine::CancellationToken cancellationToken) {
  return InitDungeonPlay(DungeonRow::Boss, hudPanel, cancellationToken);
}

engine::Task<void> GameServices::InitBase(engine::CancellationToken cancellationToken) {
  DestroyContainerChildren();
  // Both ids are read before the first wait, so the two bases shown belong to the same state of
  // the record even if it changes during loading.
  int playerBaseId = Player::CurrentUser().GetPlayerBaseId();
  int enemyBaseId = Player::CurrentUser().GetEnemyBaseId();
  co_await PlaceBase(playerBaseId, cancellationToken);
  co_await PlaceBase(enemyBaseId, cancellationToken);
}

// As InitBase, with both ids from the event record.
engine::Task<void> GameServices::InitMonsterBase(engine::CancellationToken cancellationToken) {
  DestroyContainerChildren();
  int playerBaseId = Player::CurrentUserEvent().GetPlayerBaseId();
  int enemyBaseId = Player::CurrentUserEvent().GetEnemyBaseId();
  co_await PlaceBase(playerBaseId, cancellationToken);
  co_await PlaceBase(enemyBaseId, cancellationToken);
}

// spriteId is taken by value so the coroutine owns the text while the load is pending.
engine::Task<void> GameServices::ApplyBackground(engine::SpriteRenderer* background, std::string spriteId,
                                                 engine::CancellationToken cancellationToken) {
  // The renderer can be destroyed while the sprite loads. The handle made before the wait then
  // reads as null and the assignment is skipped, where the raw pointer would dangle.
  engine::Handle<engine::SpriteRenderer> target(background);
  engine::Sprite sprite = co_await SpriteAssetsLoader::LoadAsset(spriteId, cancellationToken);
  if (target) target->sprite = sprite;
}

engine::Task<void> GameServices::SetAgeBackground(engine::SpriteRenderer* background,
                                                  engine::CancellationToken cancellationToken) {
  const UserInfo& user = Player::CurrentUser();
  std::string spriteId;
  // Matches on the age number, not on the position in the list. With curEnemyAgeIndex 2, the entry
  // whose age is 2 supplies its bgId; the loop runs to the end, so the last match would win.
  for (const AgeData* age : DesignTableOf<TimelineConfig>().GetAllAge(user.CurrentTimeLine))
    if (age->age == user.curEnemyAgeIndex) spriteId = std::to_string(age->bgId);
  co_await ApplyBackground(background, spriteId, cancellationToken);
}

engine::Task<void> GameServices::SetAgeMonsterBackground(engine::SpriteRenderer* background,
                                                         engine::CancellationToken cancellationToken) {
  int ageIndex = Player::CurrentUserEvent().curEnemyAgeIndex;
  std::string spriteId;
  // The event's backgrounds are named by the age id.
  for (const AgeData& age : DesignTableOf<MonsterTimelineConfig>().items)
    if (age.age == ageIndex) spriteId = std::to_string(age.ageId);
  co_await ApplyBackground(background, spriteId, cancellationToken);
}

// A coroutine, so the exception for a stage outside the table is stored in the task. The id is
// copied out before the wait, and no reference into the table is held during the load.
engine::Task<void> GameServices::SetDungeonBackground(DungeonRow row, engine::SpriteRenderer* background,
                                                      engine::CancellationToken cancellationToken) {
  int bgId = RequireDungeonStage(row, CurrentDungeonStage(row)).bgId;
  co_await ApplyBackground(background, std::to_string(bgId), cancellationToken);
}

engine::Task<void> GameServices::SetAgeZombieBackground(engine::SpriteRenderer* background,
                                                        engine::CancellationToken cancellationToken) {
  return SetDungeonBackground(DungeonRow::Zombie, background, cancellationToken);
}

engine::Task<void> GameServices::SetAgeLegendBackground(engine::SpriteRenderer* background,
                                                        engine::CancellationToken cancellationToken) {
  return SetDungeonBackground(DungeonRow::Legend, background, cancellationToken);
}

engine::Task<void> GameServices::SetAgeBossBackground(engine::SpriteRenderer* background,
                                                      engine::CancellationToken cancellationToken) {
  return SetDungeonBackground(DungeonRow::Boss, background, cancellationToken);
}
