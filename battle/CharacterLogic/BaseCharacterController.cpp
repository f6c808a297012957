/*
 * Carries a pooled fighter through its lives. OnEnable opens a life, InitStatData picks the stats
 * for the current game state and sets the hit points, Update runs the state machine and the
 * timers, and OnDeadComplete takes the unit off its side's list and gives the object back to the
 * pool. Since the same object is used again, state from one life must not leak into the next.
 * Effects run as tasks through SpawnPooledFx, and a failed one is logged without disturbing the
 * fight.
 */
#include "battle/CharacterLogic/BaseCharacterController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/CharacterLogic/BaseCharacterView.h"
#include "battle/CharacterLogic/NearestTargetIndex.h"
#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Data/Player.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "rules/Quest/QuestHelper.h"
#include "rules/Stat/StatHelper.h"

namespace {

constexpr float kStopLineSquared = 49;  // 7 world units in front of the player base

float StatOrZero(const StatDictionary& stats, StatType type) {
  const float* v = stats.Find(type);
  return v ? *v : 0;
}

}  // namespace

float BaseCharacterController::GetStatValue(StatType type) const { return StatOrZero(FinalStat, type); }

// Looked up on each call and may be null, so callers need a fallback, as in SpawnPooledFx.
BaseCharacterView* BaseCharacterController::CharacterView() const {
  return gameObject()->GetComponent<BaseCharacterView>();
}

// Clearing _isInPool lets OnDeadComplete end this new life, and the higher lifeCount makes InLife
// fail for anyone still holding the number of an earlier one.
void BaseCharacterController::OnEnable() {
  _isInPool = false;
  ++lifeCount;
  NearestTargetIndex::RosterChanged();
}

void BaseCharacterController::InitStatData(int unitId_, bool isPlayer_, bool isSpecialUnit_, bool isBuff,
                                           float buffPercent, bool isDecoy, float decoyHealthPercent) {
  // Must come first: the switch reads the members set here, and the emptied FinalStat is what
  // leaves a unit spawned outside a battle with 0 hit points.
  ResetLife(unitId_, isPlayer_, isSpecialUnit_, isBuff);

  switch (GameServices::Instance().gameState()) {
    case GameState::Battle:
    case GameState::Zombie:
    case GameState::Legend: {
      // Battle alone asks for scaled stats; Zombie and Legend share the rest of this branch.
      bool canScale = GameServices::Instance().gameState() == GameState::Battle;
      FinalStat =
          isSpecialUnit ? StatHelper::GetFinalStatHero(unitId) : StatHelper::GetFinalStat(unitId, isPlayer, canScale);
      break;
    }
    case GameState::Monster:
      // Passes false for the side whatever isPlayer says, so both sides get their stats the same
      // way here.
      FinalStat = StatHelper::GetFinalStat(unitId, false, false);
      break;
    case GameState::Boss:
      // Enemies in a boss fight take buffPercent straight into their stats; the player's side
      // follows the usual choice between hero and unit, unscaled.
      if (!isPlayer)
        FinalStat = StatHelper::GetFinalStatChildUnit(unitId, buffPercent);
      else
        FinalStat =
            isSpecialUnit ? StatHelper::GetFinalStatHero(unitId) : StatHelper::GetFinalStat(unitId, true, false);
      break;
    case GameState::Lobby:
    case GameState::EndGame:
      // A spawn that lands after its battle: no hit points, so the unit leaves again on its first frame.
      engine::Debug::LogWarning("Unit " + std::to_string(unitId) + " initialised outside a battle");
      break;
  }

  // A decoy borrows its hit points from the first entry of the user's current units, or from id 0
  // when there is none. The percentage is used as a factor: 400 hit points at 0.5 give 200. Its
  // other stats remain those of its own id.
  if (isDecoy) {
    const auto& units = Player::CurrentUser().CurrentUnits;
    int firstUnit = units.empty() ? 0 : units.begin()->first;
    CurrentHp = StatOrZero(StatHelper::GetFinalStat(firstUnit, isPlayer, false), StatType::Hp) * decoyHealthPercent;
  } else {
    CurrentHp = GetStatValue(StatType::Hp);
  }
  // Both hit point values are set before the buff is triggered, so the buff finds a complete unit.
  MaxHp = CurrentHp;
  if (isBuff) OnTriggerBuffSkill(buffPercent);
}

void BaseCharacterController::ResetLife(int unitId_, bool isPlayer_, bool isSpecialUnit_, bool isBuff) {
  isPlayer = isPlayer_;
  unitId = unitId_;
  IsBuff = isBuff;
  isSpecialUnit = isSpecialUnit_;
  isStop = false;
  FreezeDuration = 0;
  StunDuration = 0;
  // A new life starts without the target (and so the compensation) of the last one.
  currentTarget.Reset();
  FinalStat.clear();
}

// The state machine runs first, so states act on the timers as the previous frame left them, and
// the stop check sees the position after any move they made. AttackCoolDown has no floor and keeps
// falling below 0.
void BaseCharacterController::Update() {
  FSM_Controller::Update();
  CheckStopIfRequired();
  UpdateFreeze();
  UpdateStun();
  AttackCoolDown -= engine::Time::deltaTime();
}

// Concerns player units alone, in states such as Zombie, Legend and Boss. Once set, isStop holds
// until ResetLife clears it, even if the distance changes.
void BaseCharacterController::CheckStopIfRequired() {
  if (isStop) return;
  GameState state = GameServices::Instance().gameState();
  if (state == GameState::Lobby || state == GameState::Battle || state == GameState::Monster) return;
  auto* tower = GameServices::Instance().playerTower.Get();
  if (!isPlayer || !tower) return;
  engine::Vector3 d = transform()->position() - tower->transform()->position();
  // Compares squares to avoid a root: an offset of (5, 5, 0) gives 50, which is at least 49, so
  // the unit stops.
  if (d.x * d.x + d.y * d.y + d.z * d.z >= kStopLineSquared) isStop = true;
}

void BaseCharacterController::UpdateFreeze() {
  // The last step may end slightly below 0, which IsFreeze also reads as over: 0.01 left minus a
  // frame of 0.02 gives -0.01.
  if (FreezeDuration > 0) FreezeDuration -= engine::Time::deltaTime();
}

void BaseCharacterController::UpdateStun() {
  if (StunDuration > 0) StunDuration -= engine::Time::deltaTime();
}

// Measures along x alone, ignoring height and depth. The list is not filtered by side, so the
// caller must pass the opponents. Empty handles and units without hit points are skipped, and on
// equal distance the earlier entry wins. The current target is left for the caller to set.
BaseCharacterController* BaseCharacterController::FindNearestTarget(float detectRange, const CharacterList& list,
                                                                    bool& isTargetInDetect) const {
  BaseCharacterController* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  float x = transform()->position().x;
  for (const auto& entry : list) {
    BaseCharacterController* candidate = entry.Get();
    if (!candidate || candidate->CurrentHp <= 0) continue;
    float distance = std::fabs(candidate->transform()->position().x - x);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  // The nearest unit is returned even when out of range; this flag tells the difference. A
  // distance equal to detectRange counts as inside, and an empty list gives false.
  isTargetInDetect = nearest && detectRange >= best;
  return nearest;
}

// The bonus comes from the target's stats, not the attacker's: a range of 2 against a target with
// 1.5 reaches 3.5. Without a target or bonus the plain range stands.
float BaseCharacterController::ModifiedAttackRange() const {
  float range = GetStatValue(StatType::AtkRange);
  if (auto* target = CurrentTarget())
    if (const float* bonus = target->FinalStat.Find(StatType::CompensateRange)) range += *bonus;
  return range;
}

float BaseCharacterController::ModifiedMeleeAttackRange() const {
  float range = GetStatValue(StatType::MeleeAtkRange);
  if (auto* target = CurrentTarget())
    if (const float* bonus = target->FinalStat.Find(StatType::CompensateRange)) range += *bonus;
  return range;
}

// The chance is rolled only after the other conditions hold. Each call is a new roll and may start
// an effect, so call it once per hit.
bool BaseCharacterController::CanBlockDamage() {
  if (!isPlayer) return false;
  const float* chance = FinalStat.Find(StatType::BlockChance);
  if (!chance || GameServices::Instance().gameState() == GameState::Monster) return false;
  if (!GlobalFunction::RandomProbability(*chance)) return false;
  SpawnBlockFx().Forget();
  return true;
}

// The base version uses neither argument and leaves CurrentHp alone; it just waits for the effect.
engine::Task<> BaseCharacterController::OnDamaged(float /*damage*/, bool /*isForceKill*/) { co_await SpawnImpactFx(); }

void BaseCharacterController::OnDead() {
  if (hasDieVFX) SpawnDeadFx().Forget();
}

void BaseCharacterController::OnDeadComplete() {
  // Once per life: a death and the return to the lobby may both end it.
  if (_isInPool) return;
  // Set before the steps below, so a second call arriving during them returns at once and the kill
  // is not counted twice.
  _isInPool = true;
  auto& services = GameServices::Instance();
  RemoveFromList(isPlayer ? services.playerList : services.enemyList, this);
  if (!isPlayer) {
    NotificationCenter::Instance().Post(NT::KillEnemyEvent);
    AddQuestDefeatEnemy();
  }
  // Comes last, because the steps above still need the object as the unit that died.
  PoolManager::Instance()->Remove(gameObject());
}

void BaseCharacterController::AddQuestDefeatEnemy() const {
  if (!isPlayer) QuestHelper::UpdateQuest(QuestType::DefeatEnemy, 1);
}

engine::Task<> BaseCharacterController::SpawnPooledFx(std::string key) {
  BaseCharacterView* view = CharacterView();
  // Read before the wait below, so the effect appears where the hit landed even if the unit has
  // moved or gone back to the pool by then.
  engine::Vector3 position = view ? view->HitTargetPosition() : transform()->position();
  engine::GameObject* fx = nullptr;
  try {
    fx = co_await PoolManager::Instance()->Get(key, GetCancellationTokenOnDestroy(), true);
  } catch (const engine::OperationCanceled&) {
    // Cancellation is passed on to end the task; caught here first, it does not end up in the log
    // as a failed effect.
    throw;
  } catch (const std::exception& e) {
    // Effects are cosmetic: the hit goes on without its picture.
    engine::Debug::LogError("Effect \"" + key + "\" not shown: " + e.what());
    // Leaves before fx is used, as it is still null after a failure.
    co_return;
  }
  fx->transform()->SetPosition(position);
}

engine::Task<> BaseCharacterController::SpawnImpactFx() { return SpawnPooledFx("vfx_blood_impact"); }
engine::Task<> BaseCharacterController::SpawnDeadFx() { return SpawnPooledFx("vfx_blood_explosion"); }
engine::Task<> BaseCharacterController::SpawnBlockFx() { return SpawnPooledFx("vfx_block"); }
engine::Task<> BaseCharacterController::SpawnDoubleCoinFx() { return SpawnPooledFx("vfx_coin"); }
engine::Task<> BaseCharacterController::SpawnDropFoodFx() { return SpawnPooledFx("vfx_food"); }

// Monster fights show no critical effect; the task then completes at once.
engine::Task<> BaseCharacterController::SpawnCriticalFx() {
  if (GameServices::Instance().gameState() == GameState::Monster) co_return;
  co_await SpawnPooledFx("vfx_crit");
}
