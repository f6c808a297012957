/*
 * Shows one unit as locked or unlocked and sells the unlock. SetData keeps the unit's id, which
 * Unlock later uses to look up the price and the lock afresh instead of relying on what was drawn.
 * A completed purchase ends with a posted message, from which listening pages can redraw.
 */
#include "home/UpgradeTab/UnitCardView.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "home/UpgradeTab/UpgradeWidgets.h"
#include "rules/GameData/DesignTableOf.h"
#include "widgets/Common/ImageSpriteLoad.h"

namespace {

std::int64_t UnlockPrice(int unitId) { return DesignTableOf<UnitStatConfig>().GetUnlockData(unitId); }

engine::Sprite ButtonSprite(std::string_view name) { return IconHelper::GetButtonSprite(std::string(name)); }

}  // namespace

void UnitCardView::Awake() {
  purchaseButton->onClick.AddListener([this] { Unlock(); });
}

void UnitCardView::SetData(int unitId, bool isUnlocked) {
  _unitId = unitId;
  const std::int64_t price = UnlockPrice(unitId);
  // The icon goes by visual id while the name below goes by unit id, so the two numbers may differ
  // for one unit.
  LoadSpriteInto(icon,
                 "sprite_unit_icon_atlas[" + std::to_string(DesignTableOf<UnitStatConfig>().GetVisualId(unitId)) + "]",
                 GetCancellationTokenOnDestroy())
      .Forget();
  icon->gameObject()->SetActive(true);
  SetUnlockedControls(isUnlocked);
  purchaseButton->gameObject()->SetActive(!isUnlocked);
  engine::Image* background = Background();
  // An unlocked card returns from this branch with the price tag untouched; its purchase button is
  // already hidden.
  if (isUnlocked) {
    if (background) background->sprite = ButtonSprite(ButtonName::BLUE_BUTTON);
    characterName->text = LocalizationUtils::GetGeneralLocalized("unit_name_" + std::to_string(unitId));
    return;
  }
  if (background) background->sprite = ButtonSprite(ButtonName::GREY_BUTTON);
  characterName->text = "";
  const bool affordable = Player::CurrentUser().GetResource(currency) >= price;
  UpgradeWidgets::SetButton(*purchaseButton, affordable);
  priceTag->text = UpgradeWidgets::PriceIcon(priceSprite) + GlobalFunction::ShortFormat(price);
  priceTag->color = affordable ? engine::Color::white() : engine::Color::red();
}

void UnitCardView::Unlock() {
  UserInfo& user = Player::CurrentUser();
  const std::int64_t price = UnlockPrice(_unitId);
  engine::OrderedMap<int, bool>& units = Units();
  // Find gives null for a unit outside the line-up, and that ends the purchase just as an unlocked
  // one does. A balance equal to the price is enough: 50 against 50 goes through.
  const bool* unlocked = units.Find(_unitId);
  // A stale card must not pay twice, nor below 0.
  if (!unlocked || *unlocked || user.GetResource(currency) < price) return;
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  user.AddResource(currency, -price, true);
  OnUnlockPaid();
  units.Set(_unitId, true);
  // Posted last, so that listeners read the reduced balance and find the unit unlocked.
  NotificationCenter::Instance().Post(NT::UpdateEnhancedUI);
}
