/*
 * Shows how many entries a dungeon has left and opens its entry popup on a click. While enabled,
 * the card listens for the dungeon update notification and redraws from the player's balances each
 * time. Subclasses supply only the table row, key sprite and popup name.
 */
#include "modes/Dungeon/DungeonCardView.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/TextFormat.h"
#include "engine/scenes/SceneManager.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/DungeonConfig.h"

namespace {

constexpr const char* AdsFormat = "<size=200%><sprite index=3></size> {0}/{1}";

}  // namespace

void DungeonCardView::Awake() {
  if (enterButton) enterButton->onClick.AddListener([this] { OnEnterClick(); }, this);
}

// Notifications posted while the card was disabled did not reach it, so it redraws right after
// subscribing.
void DungeonCardView::OnEnable() {
  NotificationCenter::Instance().Add(NT::UpdateDungeonUI, this, &DungeonCardView::ReloadUI);
  ReloadUI();
}

void DungeonCardView::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateDungeonUI, this, &DungeonCardView::ReloadUI);
}

void DungeonCardView::ReloadUI() {
  const auto& modes = DesignTableOf<DungeonConfig>().items;
  // A table shorter than this card's row leaves the text as it is instead of reading past the end.
  if (dungeonRow >= modes.size() || !requiredResText) return;
  const DungeonModeData& mode = modes[dungeonRow];
  UserInfo& user = Player::CurrentUser();
  const std::int64_t keys = user.GetResource(mode.dailyResData.resourceType);
  const int ads = user.GetCurrentAdsNumber(mode.dungeonModeId);
  // Ad entries appear only when no key is left. With 0 keys and 1 of 2 ads the card reads 1/2 with
  // the ad icon; with 3 keys the ads are ignored.
  if (keys < 1 && ads >= 1) {
    requiredResText->text = TextFormat::Format(AdsFormat, ads, mode.freeAdsNumber);
    return;
  }
  // With neither keys nor ad entries the card shows no keys of the daily count.
  const std::string keyFormat = "<size=200%><sprite index=" + std::to_string(keySprite) + "></size> {0}/{1}";
  requiredResText->text = TextFormat::Format(keyFormat, keys >= 1 ? keys : 0, mode.dailyResData.value);
}

void DungeonCardView::OnEnterClick() {
  if (auto* manager = engine::SceneManager::Instance()) manager->ShowPopup(std::string(entryPopup));
}
