/*
 * Sets the engine-wide time scale from the switch and the game state; in the lobby and after a
 * fight it is 1 even with the switch on.
 */
#include "modes/SpeedUp/GameSpeedRule.h"

#include "battle/GameServices/GameServices.h"
#include "core/Utilities/Constants/Constants.h"
#include "engine/core/Time.h"

void GameSpeedRule::UpdateGameSpeed(bool isSpeedUp) {
  GameState state = GameServices::Instance().gameState();
  bool fighting = state != GameState::Lobby && state != GameState::EndGame;
  engine::Time::SetTimeScale(isSpeedUp && fighting ? Constants::GAME_SPEED_SCALE : 1.0f);
}
