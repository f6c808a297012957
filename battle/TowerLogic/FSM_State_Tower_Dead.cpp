/*
 * Entering this state starts the collapse and hooks the end of its animation to the tower's
 * OnDead.
 */
#include "battle/TowerLogic/FSM_State_Tower_Dead.h"

#include "battle/TowerLogic/TowerController.h"
#include "battle/TowerLogic/TowerView.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"

void FSM_State_Tower_Dead::OnEnter() {
  SoundManager::Instance()->Play(SoundName::BASE_COLLAPSE, false);
  TowerView* view = parentController->towerView;
  view->PlayAnimOnDead();
  TowerController* tower = parentController;
  // OnDead ignores a second call, as the tower's own timer may have closed the battle first.
  view->DeadCompleteEvent = [tower] { tower->OnDead(); };
}
