/*
 * Drives one button for a whole list of rune offers of the same kind, gold or purple. Each reload
 * brings the kind's list up to date, takes its first rune and counts that offer down. When the
 * time is up the button reloads, which moves it on to the next rune or hides it, and then notifies
 * the other views.
 */
#include "popups/FlashSale/FlashSaleRuneButton.h"

#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Store/StoreHelper.h"

FlashSaleRuneButton::FlashSaleRuneButton(FlashSalePackType offerKind)
    : OfferButton([this] {
        ReloadButton();
        NotificationCenter::Instance().Post(NT::UpdateFlashSaleButton);
      }),
      kind(offerKind) {}

// Processes the list before handing it out, so it must not be replaced by a plain read of the
// field. The result refers to the user's own list and is not a copy.
const std::vector<int>& FlashSaleRuneButton::Listed() {
  UserInfo& user = Player::CurrentUser();
  if (kind == FlashSalePackType::Gold) {
    user.ProcessFlashSaleGold();
    return user.GoldRuneFlashSale;
  }
  user.ProcessFlashSalePurple();
  return user.PurpleRuneFlashSale;
}

void FlashSaleRuneButton::ReloadButton() {
  const std::vector<int>& listed = Listed();
  if (listed.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  // Stored before the checks below, because a tap passes this id to the popup even if no countdown
  // was started.
  _runeId = listed.front();
  _packConfig = StoreHelper::GetFlashSaleByRuneId(_runeId);
  const FlashSaleData* record = Player::CurrentUser().FlashSaleSaveData().Find(_runeId);
  // Without a config or a record there is no duration or start to count from.
  if (!_packConfig || !record) return;
  const std::int64_t remaining = record->SecondsLeft(_packConfig->packDuration);
  if (remaining > 0) CountDown(remaining);
}

void FlashSaleRuneButton::OnFLashSaleButtonClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  auto popup =
      kind == FlashSalePackType::Gold ? SceneName::RuneFlashSaleGoldPopup : SceneName::RuneFlashSalePurplePopup;
  if (auto* scenes = engine::SceneManager::Instance()) scenes->ShowPopup(std::string(popup), _runeId);
}
