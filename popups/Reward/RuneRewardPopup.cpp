/*
 * Supplies the inherited reveal with a rune item template and fills each item from its id, then
 * adds a step of its own on closing. OnKeyBack lets the base class destroy the items and close,
 * and afterwards ProcessFlashSaleIAP checks the current user for up to three offers.
 */
#include "popups/Reward/RuneRewardPopup.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Utilities/Constants/SceneName.h"
#include "engine/scenes/SceneManager.h"
#include "widgets/Rows/RuneItemView.h"

engine::Controller* RuneRewardPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<RuneRewardPopup>();
  BuildLayout(root, *popup);
  popup->itemTemplate = std::make_shared<engine::ObjectTemplate>(
      "RuneItemView", [](engine::GameObject& item) { RuneItemView::Build(item); });
  return popup;
}

void RuneRewardPopup::FillItem(engine::GameObject& item, int id) { item.GetComponent<RuneItemView>()->SetData(id); }

// The opener's close callback runs before the offers open.
void RuneRewardPopup::OnKeyBack() {
  if (!manager() || !manager()->IsPopupOpen(sceneName())) return;  // a closing reveal looks for offers once
  ItemRevealPopup::OnKeyBack();
  ProcessFlashSaleIAP();
}

void RuneRewardPopup::ProcessFlashSaleIAP() {
  UserInfo& user = Player::CurrentUser();
  engine::SceneManager* scenes = manager();
  if (user.CanTriggerFlashSaleOne()) scenes->ShowPopup(std::string(SceneName::RuneFlashSaleOnePopup));
  // Shared by the purple and gold checks; each popup is given the value held right after its own
  // check.
  int runeId = 0;
  if (user.CanTriggerFlashSalePurple(runeId))
    scenes->ShowPopup(std::string(SceneName::RuneFlashSalePurplePopup), runeId);
  if (user.CanTriggerFlashSaleGold(runeId)) scenes->ShowPopup(std::string(SceneName::RuneFlashSaleGoldPopup), runeId);
}
