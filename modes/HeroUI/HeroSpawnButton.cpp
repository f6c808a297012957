/*
 * Offers the battle hero as a one-tap button and sends that hero out beside the player's base.
 * OnEnable resets the state and reads the hero id, ReloadUI then shows the icon, and OnClick
 * starts SpawnHero, which does the spawning as a task. The _isSpawned flag ties these together: it
 * blocks further taps and decides whether the button is interactable.
 */
#include "modes/HeroUI/HeroSpawnButton.h"

#include <exception>

#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Data/Player.h"
#include "core/Haptic/HapticController.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "popups/Hero/HeroHelper.h"

namespace {

const engine::Vector3 SpawnOffset{2, 0.5f, 0};

}  // namespace

HeroSpawnButton* HeroSpawnButton::Build(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create(Name, parent);
  // Inactive before the components go on. Awake wires the tap only if spawnHeroButton is set, so
  // that field must be filled before the screen shows the button.
  object->SetActive(false);
  object->AddComponent<engine::RectTransform>();
  object->AddComponent<engine::Image>();
  auto* button = object->AddComponent<HeroSpawnButton>();
  button->spawnHeroButton = object->AddComponent<engine::Button>();
  button->goAd = engine::GameObject::Create("Ad", object->transform());
  button->goSale = engine::GameObject::Create("Sale", object->transform());
  return button;
}

void HeroSpawnButton::Awake() {
  if (spawnHeroButton) spawnHeroButton->onClick.AddListener([this] { OnClick(); }, this);
}

void HeroSpawnButton::OnEnable() {
  _isSpawned = false;
  _heroId = Player::CurrentUser().GetBattleHeroId();
  if (goAd) goAd->SetActive(false);
  if (goSale) goSale->SetActive(false);
  // Id 0 means that no battle hero is chosen, so no icon is loaded.
  if (_heroId == 0) {
    gameObject()->SetActive(false);
    return;
  }
  ReloadUI().Forget();
}

// The interactable state changes at once, while the icon follows when its load ends. The handle is
// tested again after the wait because the button may be gone by then.
engine::Task<void> HeroSpawnButton::ReloadUI() {
  if (spawnHeroButton) spawnHeroButton->interactable = !_isSpawned;
  engine::Sprite icon = co_await HeroHelper::LoadHeroSpawnIcon(_heroId, GetCancellationTokenOnDestroy());
  if (spawnHeroButton)
    if (engine::Image* image = spawnHeroButton->image()) image->sprite = icon;
}

void HeroSpawnButton::OnClick() {
  if (_isSpawned) return;
  SpawnHero(GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> HeroSpawnButton::SpawnHero(engine::CancellationToken cancellationToken) {
  if (_isSpawned) co_return;
  GameServices& services = GameServices::Instance();
  if (services.IsBattleOver()) {
    _isSpawned = true;  // the tap is spent for this battle
    co_return;
  }
  // Before the player's base is placed there is nowhere to call the hero to; the tap is not spent.
  TowerController* base = services.playerTower.Get();
  if (!base) co_return;
  // Set before the wait, so a second tap while the hero is still being spawned returns early.
  _isSpawned = true;
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  HapticController::Instance()->VibrateOne(HapticLevel::HARD);
  engine::Handle<HeroSpawnButton> self(this);
  bool spawned = false;
  try {
    co_await services.SpawnHero(_heroId, base->transform()->position() + SpawnOffset, cancellationToken);
    spawned = true;
  } catch (const engine::OperationCanceled&) {
    throw;  // the button is gone with its screen
  } catch (const std::exception& e) {
    // A hero that could not come leaves the button usable for this battle.
    engine::Debug::LogException(e);
  }
  // The wait may outlive the button, so the handle is tested before a member is touched.
  if (!self) co_return;
  // A failed spawn gives the tap back, and the ReloadUI below then makes the button interactable
  // again.
  if (!spawned) _isSpawned = false;
  ReloadUI().Forget();
}
