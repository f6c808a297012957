#include "home/UpgradeTab/CharacterItemView.h"

#include <string>

#include "battle/Haptic/HapticController.h"
#include "core/Data/DesignTableOf.h"
#include "core/Data/Player.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "home/Common/ImageSpriteLoad.h"

namespace {

std::int64_t UnlockPrice(int unitId) { return DesignTableOf<UnitStatConfig>().GetUnlockData(unitId); }

engine::Sprite ButtonSprite(std::string_view name) { return IconHelper::GetButtonSprite(std::string(name)); }

}  // namespace

void CharacterItemView::Awake() {
  purchaseButton->onClick.AddListener([this] { Unlock(); });
  statButton->onClick.AddListener([this] { OpenStats(); });
}

void CharacterItemView::SetData(int unitId, bool isUnlocked) {
  _unitId = unitId;
  const std::int64_t price = UnlockPrice(unitId);
  LoadSpriteInto(icon,
                 "sprite_unit_icon_atlas[" + std::to_string(DesignTableOf<UnitStatConfig>().GetVisualId(unitId)) + "]",
                 GetCancellationTokenOnDestroy())
      .Forget();
  icon->gameObject()->SetActive(true);
  statButton->interactable = isUnlocked;
  purchaseButton->gameObject()->SetActive(!isUnlocked);
  if (isUnlocked) {
    background->sprite = ButtonSprite(ButtonName::BLUE_BUTTON);
    characterName->text = LocalizationUtils::GetGeneralLocalized("unit_name_" + std::to_string(unitId));
    return;
  }
  background->sprite = ButtonSprite(ButtonName::GREY_BUTTON);
  characterName->text = "";
  const bool affordable = Player::CurrentUser().GetResource(ResourceID::Coin) >= price;
  purchaseButton->interactable = affordable;
  if (engine::Image* image = purchaseButton->image())
    image->sprite = ButtonSprite(affordable ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON);
  priceTag->text = "<size=180%><sprite index=0></size>" + GlobalFunction::ShortFormat(price);
  priceTag->color = affordable ? engine::Color::white() : engine::Color::red();
}

void CharacterItemView::Unlock() {
  UserInfo& user = Player::CurrentUser();
  const std::int64_t price = UnlockPrice(_unitId);
  const bool* unlocked = user.CurrentUnits.Find(_unitId);
  // A stale card must not pay twice, nor below 0.
  if (!unlocked || *unlocked || user.GetResource(ResourceID::Coin) < price) return;
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  HapticController::Instance()->VibrateOne(HapticLevel::NORMAL);
  user.AddResource(ResourceID::Coin, -price, true);
  user.CurrentUnits.Set(_unitId, true);
  NotificationCenter::Instance().Post(NT::UpdateEnhancedUI);
}

void CharacterItemView::OpenStats() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  engine::SceneManager::Instance()->ShowPopup(std::string(SceneName::CompareStatPopup), _unitId);
}
