/*
 * Holds the mode changes and the clean-up of a fight. SetGameState is the single step that moves
 * the mode and tells listeners; LeaveFight goes through it, and both resets end in LeaveFight
 * after emptying the container. The constructor also links the rules and the records to this
 * object through hooks, so they can ask for the mode without holding a reference to it.
 */
#include "battle/GameServices/GameServices.h"

#include <algorithm>
#include <string>

#include "battle/HealthBar/HealthBarTemplate.h"
#include "core/Data/Player.h"
#include "core/Data/RecordHooks.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "rules/Common/FightStateHooks.h"

// Compares by object, so duplicates go too. Handles of destroyed objects read as null and stay
// listed unless `character` is null.
void RemoveFromList(CharacterList& list, const BaseCharacterController* character) {
  std::erase_if(list, [character](const auto& entry) { return entry.Get() == character; });
}

GameServices& GameServices::Instance() { return Singleton::Of<GameServices>(); }

GameServices::GameServices() {
  // The hooks capture nothing and look the instance up when called, so installing them here does
  // not ask for the singleton while it is still being built.
  FightStateHooks::CurrentGameState = [] { return Instance().gameState(); };
  FightStateHooks::IsWin = [] { return Instance().isWin; };
  FightStateHooks::ResetGameState = [] { Instance().ResetGameState(); };
  RecordHooks::PreGameState = [] { return Instance().PreGameState; };
  if (engine::Engine::HasCurrent()) HealthBarTemplate::RegisterMissing();
}

void GameServices::SetGameState(GameState value) {
  // Both fields are written before the post, so a listener sees the finished change. Going from
  // Battle to EndGame leaves PreGameState at Battle; setting EndGame again makes both EndGame.
  PreGameState = _gameState;
  _gameState = value;
  NotificationCenter::Instance().Post(NT::GameStateChanged);
}

void GameServices::SetWaveIndex(int waveIndex) {
  if (waveIndex == 0) return;
  std::string text = waveIndex == -1 ? LocalizationUtils::GetGeneralLocalized("final_wave_text")
                                     : LocalizationUtils::GetGeneralLocalized("number_wave_text", waveIndex);
  ToastManager::Instance()->Show(text, ToastVisualType::Wave, nullptr);
}

void GameServices::DestroyContainerChildren() {
  engine::Transform* container = EntityContainer.Get();
  if (!container) return;
  // Collected first: destroying is deferred, but a child's removal must not disturb the walk.
  std::vector<engine::Transform*> children = container->Children();
  for (engine::Transform* child : children) engine::Destroy(child->gameObject());
}

void GameServices::LeaveFight() {
  SoundManager::Instance()->Stop(SoundManager::SoundType::Music);
  // Every unit and base leaves its side when it hears this.
  SetGameState(GameState::Lobby);
}

void GameServices::ResetGamePlay() {
  UserInfo& user = Player::CurrentUser();
  DestroyContainerChildren();
  // Reported while the record still holds the battle's coins in CoinInGame beside the Coin
  // balance; nothing here moves one into the other.
  RecordHooks::TrackEarnResource("Resource", "Coin", "Coin", "GamePlay", std::to_string(user.curEnemyAgeIndex),
                                 user.GetResource(ResourceID::CoinInGame), user.GetResource(ResourceID::Coin));
  LeaveFight();
}

void GameServices::ResetGamePlayDungeon() {
  DestroyContainerChildren();
  LeaveFight();
}
