/*
 * Builds its pack slots once and refills them on every show, matching slots by index with the
 * packs StoreHelper returns for the player's current age index. A filled slot also receives the
 * callback that closes this popup after a purchase.
 */
#include "popups/Notice/RemoveAdsPackPopup.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Store/StoreHelper.h"

engine::Controller* RemoveAdsPackPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<RemoveAdsPackPopup>();
  AddCloseControls(*popup);
  for (int i = 0; i < SlotCount; ++i)
    popup->Elements.emplace_back(
        RemoveAdsPackElement::Build(root.transform(), "RemoveAdsPack" + std::to_string(i), RewardCells));
  return popup;
}

void RemoveAdsPackPopup::OnShow() { LoadPopup(); }

void RemoveAdsPackPopup::LoadPopup() {
  const auto packs = StoreHelper::GetRemoveAdsPack(Player::CurrentUser().CurPlayerAgeIndex);
  // With two packs, slots 0 and 1 are filled and slot 2 is hidden; a fourth pack would find no
  // slot.
  for (std::size_t i = 0; i < Elements.size(); ++i) {
    if (!Elements[i]) continue;
    const bool used = i < packs.size();
    Elements[i]->gameObject()->SetActive(used);
    if (used) Elements[i]->Init(*packs[i], [this] { OnBuySuccess(); });
  }
}

void RemoveAdsPackPopup::OnBuySuccess() {
  // The purchase may end while another popup has opened above this one: close this one, not the top one.
  if (auto* scenes = manager()) scenes->ClosePopup(*this).Forget();
}
