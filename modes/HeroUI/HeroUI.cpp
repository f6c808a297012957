/*
 * Shows one unit's icon and food price and turns a tap into a paid spawn. The screen calls SetData
 * to choose the unit and say whether it is ready; the tap starts SpawnHero, which checks the game
 * state, base and food, pays, spawns, and then posts a UI update. The pending buff arrives through
 * the notification center, is kept in _isBuff and _buffScalePercent, and is cleared by the same
 * notification after a buffed spawn.
 */
#include "modes/HeroUI/HeroUI.h"

#include <string>

#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Data/Player.h"
#include "core/Haptic/HapticController.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/Sprites/SpriteAssetsLoader.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Quest/QuestHelper.h"

namespace {

const engine::Vector3 SpawnOffset{0, 0.5f, 0};

int CostFood(int unitId) { return DesignTableOf<UnitStatConfig>().GetCostFood(unitId); }

}  // namespace

void HeroUI::Awake() {
  if (spawnHeroButton)
    spawnHeroButton->onClick.AddListener([this] { SpawnHero(GetCancellationTokenOnDestroy()).Forget(); }, this);
}

void HeroUI::OnEnable() {
  NotificationCenter::Instance().Add(NT::UpdateBuffBehaviour, this, &HeroUI::UpdateBuffBehaviour);
}

void HeroUI::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateBuffBehaviour, this, &HeroUI::UpdateBuffBehaviour);
}

// Readiness is decided by the caller and only affects the look and the interactable state here;
// SpawnHero makes its own check of the balance. A unit that is not ready gets a red price and a
// grey button.
void HeroUI::SetData(int unitId, bool isReady) {
  _unitId = unitId;
  LoadIcon(DesignTableOf<UnitStatConfig>().GetVisualId(unitId), GetCancellationTokenOnDestroy()).Forget();
  if (resourceText) {
    resourceText->text = std::to_string(CostFood(unitId));
    resourceText->color = isReady ? engine::Color::white() : engine::Color(1, 0, 0, 1);
  }
  if (spawnHeroButton) {
    spawnHeroButton->interactable = isReady;
    if (engine::Image* image = spawnHeroButton->image())
      image->sprite =
          IconHelper::GetButtonSprite(std::string(isReady ? ButtonName::BLUE_BUTTON : ButtonName::GREY_BUTTON));
  }
}

// The key has the form atlas[visualId], so visual id 12 asks for "sprite_unit_icon_atlas[12]". The
// icon is tested after the load, not before it.
engine::Task<void> HeroUI::LoadIcon(int visualId, engine::CancellationToken cancellationToken) {
  engine::Sprite sprite = co_await SpriteAssetsLoader::LoadAsset(
      std::string(IconAtlasKey) + "[" + std::to_string(visualId) + "]", cancellationToken);
  if (icon) icon->sprite = sprite;
}

// Missing entries read as false and 0, so a notification without them clears the buff.
void HeroUI::UpdateBuffBehaviour(const Hashtable& data) {
  _isBuff = data.Get<bool>(HashTableData::BuffBehaviour, false);
  _buffScalePercent = data.Get<float>(HashTableData::BuffPercent, 0);
}

engine::Task<void> HeroUI::SpawnHero(engine::CancellationToken cancellationToken) {
  GameServices& services = GameServices::Instance();
  GameState state = services.gameState();
  if (state == GameState::Lobby || state == GameState::EndGame) co_return;
  // The balance is tested again here: two taps before the buttons refresh must not both pay. Without the
  // player's base there is nowhere to send the unit from.
  UserInfo& user = Player::CurrentUser();
  const int unitId = _unitId;
  const int cost = CostFood(unitId);
  TowerController* base = services.playerTower.Get();
  if (!base || user.GetResource(ResourceID::Food) < cost) co_return;
  // The buff is copied before the spawn is awaited, because a notification may change the members
  // in the meantime. The copy also decides below whether there is a buff to clear.
  const bool isBuff = _isBuff;
  const float buffPercent = _buffScalePercent;
  SoundManager::Instance()->Play(isBuff ? SoundName::BUFF_SKILL_SOUND : SoundName::BUTTON_CLICK, false);
  HapticController::Instance()->VibrateOne(HapticLevel::HARD);
  services.foodSpend += cost;
  // The food is taken before the wait, which is what makes the balance test work for quick taps:
  // with 7 food and a cost of 5, the first tap leaves 2 and the second returns without paying.
  user.AddResource(ResourceID::Food, -cost, true);
  QuestHelper::UpdateQuest(questType, 1);
  QuestHelper::UpdateQuest(QuestType::SpawnAnyUnit, 1);
  engine::Vector3 at = base->transform()->position() + SpawnOffset;
  co_await services.SpawnUnit(unitId, at, cancellationToken, true, isBuff, buffPercent, false, 0, true);
  NotificationCenter& hub = NotificationCenter::Instance();
  // Posting false and 0 reaches every enabled button, this one included, so one buff is not
  // carried into a later spawn from another button.
  if (isBuff)
    hub.Post(NT::UpdateBuffBehaviour,
             Hashtable{{HashTableData::BuffBehaviour, false}, {HashTableData::BuffPercent, 0.0f}});
  hub.Post(NT::UpdateGamePlayUI);
  user.Tutorial.Complete(SoftTutorialType::FirstUnit);
}
