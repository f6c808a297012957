/*
 * Runs the per-frame life of a fighting unit: movement, target search, damage, death and the end
 * pose. Damage arrives through coroutines that lower CurrentHp late, and Update notices the zero
 * and starts the death once. Since the object is pooled, InitUnitBehaviour must clear the last
 * life's flags before StartLife enters the first state, and code resuming after a wait compares
 * lifeCount.
 */
#include "battle/CharacterLogic/BaseUnitController.h"

#include "battle/CharacterLogic/NearestTargetIndex.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/anim/Collider2D.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void BaseUnitController::OnEnable() {
  BaseCharacterController::OnEnable();
  NotificationCenter::Instance().Add(NT::GameStateChanged, this, &BaseUnitController::GameStateChange);
}

// A push still running would move the object after its return to the pool.
void BaseUnitController::OnDisable() {
  NotificationCenter::Instance().Remove(NT::GameStateChanged, this, &BaseUnitController::GameStateChange);
  pushTween.Kill();
}

// Going back to the lobby ends the life directly, without drops or a dead animation.
void BaseUnitController::GameStateChange() {
  if (GameServices::Instance().gameState() == GameState::Lobby) OnDeadComplete();
}

// The order matters: death is settled first, so the view sees the unit as it now stands, and the
// scan follows before AfterScan can use its result. The end pose comes last, so it overrides a
// state chosen earlier in the frame.
void BaseUnitController::Update() {
  BaseCharacterController::Update();
  if (CurrentHp <= 0 && !IsDead) ExecuteDeadBehaviour();
  UpdateViewStatus();
  ScanNearestTarget();
  AfterScan();
  ExecuteWinBehaviour();
}

void BaseUnitController::UpdateViewStatus() {
  if (BaseCharacterView* view = CharacterView()) {
    view->UpdateFreezeBehaviour(IsAlive(), IsFreeze());
    view->UpdateStunBehaviour(IsAlive(), IsStun());
  }
}

void BaseUnitController::ScanNearestTarget() {
  auto& services = GameServices::Instance();
  // This object's step may have moved it: its side's index follows it before anyone scans that side.
  NearestTargetIndex::Follow(*this, isPlayer ? services.playerList : services.enemyList);
  // Comes after Follow, so the index stays current even for units that no longer look for a
  // target.
  if (services.gameState() == GameState::EndGame || CurrentHp <= 0) return;
  _inputList = isPlayer ? &services.enemyList : &services.playerList;
  bool inDetect = false;
  currentTarget = NearestTargetIndex::Find(*this, ModifiedAttackRange(), *_inputList, inDetect);
  IsTargetInDetect = inDetect;
}

// Undoes what a death or a lost battle leaves behind: the collider off, the renderer possibly
// hidden and IsDead set. Clearing _showedHealthBar makes the first hit of the new life fetch a bar
// again.
void BaseUnitController::InitUnitBehaviour() {
  _inputList = nullptr;
  IsTargetInDetect = false;
  AttackCoolDown = 0;
  SetBodyEnabled(true);
  _showedHealthBar = false;
  IsDead = false;
}

void BaseUnitController::SetBodyEnabled(bool enabled) {
  if (BaseCharacterView* view = CharacterView(); view && view->modelRenderer) view->modelRenderer->SetEnabled(enabled);
  if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void BaseUnitController::StartLife(bool waitForAppear) {
  BaseCharacterView* view = CharacterView();
  if (waitForAppear && view) {
    // Nothing of the last life (a death that never entered the dead state leaves its walk running) moves the
    // object while the appear animation plays.
    LeaveState();
    // The walk starts from the view's callback, which the view drops in OnDisable, so a unit
    // pooled while appearing does not start walking later.
    view->AppearCompleteEvent = [this] { GoToState(RunState()); };
    return;
  }
  GoToState(RunState());
}

void BaseUnitController::Walk(float moveSpeed) {
  float direction = isPlayer ? 1.0f : -1.0f;
  // Player units walk to the right and enemies to the left. Speed 2 over a frame of 0.02 s moves
  // 0.04.
  transform()->Translate(engine::Vector3(direction * moveSpeed * engine::Time::deltaTime(), 0, 0));
}

void BaseUnitController::LeaveAttack() {
  // A unit that died during its attack must not be pulled out of its death by the attack ending.
  if (CurrentHp <= 0) return;
  GoToState(IsTargetInReach() && CurrentTarget() ? IdleState() : RunState());
}

// Health falls only after the bar and the flash, so a hit counts about 100 ms late. Each wait is
// followed by a life check, since the object may have been reused meanwhile.
engine::Task<> BaseUnitController::OnDamaged(float damage, bool isForceKill) {
  if (CanBlockDamage() || CurrentHp <= 0 || IsDead) co_return;
  // The awaits span frames in which this pooled object may die and be handed out again: the hit belongs to the
  // life it was aimed at.
  const int life = lifeCount;
  co_await BaseCharacterController::OnDamaged(damage, isForceKill);
  if (!InLife(life)) co_return;
  BaseCharacterView* view = CharacterView();
  if (!_showedHealthBar && view) {
    co_await view->ShowHealthBar(this);
    if (!InLife(life)) co_return;
    _showedHealthBar = true;
  }
  if (view) co_await view->ShowFlash();
  if (!InLife(life)) co_return;
  // The result may go below zero: 30 minus 50 leaves -20. Update treats anything at or below 0 as
  // dead, so no clamp is needed for that test.
  CurrentHp = isForceKill ? 0 : CurrentHp - damage;
  NotificationCenter::Instance().Post(NT::UpdateVisualHpBar);
}

void BaseUnitController::ExecuteDeadBehaviour() {
  // Set first, because Update uses it to run this method, and with it the drops, once per life.
  IsDead = true;
  DropOnDeath();
  if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
  if (BaseCharacterView* view = CharacterView()) view->HideFlash();
  // Units with a death effect skip the dead state and complete at once through OnDead.
  if (hasDieVFX)
    OnDead();
  else
    GoToState(DeadState());
}

// Zero asks the drop methods for the table value. Player units reach this too, but the called
// methods turn them away.
void BaseUnitController::DropOnDeath() {
  GameState state = GameServices::Instance().gameState();
  if (state == GameState::Monster) DropMonsterCoin(0).Forget();
  if (state == GameState::Battle) DropGold(0).Forget();
  if (CanDropFood()) DropFoodByExtraFoodDrop().Forget();
}

void BaseUnitController::OnDead() {
  BaseCharacterController::OnDead();
  OnDeadComplete();
}

void BaseUnitController::ExecuteWinBehaviour() {
  auto& services = GameServices::Instance();
  // Only the living strike the pose; a unit dying as the battle ends finishes its death.
  if (services.gameState() != GameState::EndGame || CurrentState() == WinState() || CurrentHp <= 0) return;
  // Losers enter the win state as well; for an enemy, isWin means defeat. HidesOnLoss decides
  // whether a loser is hidden first.
  bool lost = isPlayer ? !services.isWin : services.isWin;
  if (lost && HidesOnLoss())
    if (BaseCharacterView* view = CharacterView(); view && view->modelRenderer) view->modelRenderer->SetEnabled(false);
  GoToState(WinState());
}
