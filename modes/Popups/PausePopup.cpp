/*
 * Giving up and being decided elsewhere both close the popup through the scene manager. Giving up
 * then drives the player's tower through its damage path, while Update watches the game state and
 * closes at EndGame.
 */
#include "modes/Popups/PausePopup.h"

#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "engine/scenes/SceneManager.h"

namespace {

bool FightRunning() {
  GameState state = GameServices::Instance().gameState();
  return state != GameState::EndGame && state != GameState::Lobby;
}

}  // namespace

void PausePopup::OnCreated() {
  if (endBattleButton) endBattleButton->onClick.AddListener([this] { OnEndBattle().Forget(); }, this);
}

void PausePopup::OnShow() {
  // The flag outlives a closing, so a reshown popup must clear it or Update would never close it
  // again.
  _closed = false;
  SetControlsInteractable(true);
}

void PausePopup::SetControlsInteractable(bool interactable) {
  if (endBattleButton) endBattleButton->interactable = interactable;
  SetCloseControlsInteractable(interactable);
}

void PausePopup::Update() {
  if (_closed || GameServices::Instance().gameState() != GameState::EndGame) return;
  // Set before the close starts, so later frames still in EndGame don't ask for a second one.
  _closed = true;
  SetControlsInteractable(false);
  if (engine::SceneManager* scenes = manager()) scenes->ClosePopup(*this).Forget();
}

engine::Task<void> PausePopup::OnEndBattle() {
  engine::SceneManager* scenes = manager();
  if (!scenes) co_return;
  co_await scenes->ClosePopup(*this);
  // The battle may have been decided while the popup closed: a fallen enemy base must not turn into a loss.
  GameServices& services = GameServices::Instance();
  if (!FightRunning()) co_return;
  if (TowerController* base = services.playerTower.Get()) co_await base->OnDamaged(0, true);
}
