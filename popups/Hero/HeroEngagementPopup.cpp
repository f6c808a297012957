/*
 * Shows one hero and lets the player take it into battle or out of it. OnSet stores the id and
 * starts ReloadUI, which writes the texts at once, waits for the icon and then chooses the button
 * by the hero's status. A tap that passes its status check changes UserInfo, and AfterChange then
 * redraws, posts UpdateHeroUI and closes the popup.
 */
#include "popups/Hero/HeroEngagementPopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/scenes/SceneManager.h"
#include "popups/Hero/HeroHelper.h"
#include "popups/Hero/HeroTexts.h"

engine::Controller* HeroEngagementPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<HeroEngagementPopup>();
  engine::Transform* t = root.transform();
  AddCloseControls(*popup);
  popup->heroIcon = AddWidget<engine::Image>(t, "HeroIcon");
  popup->heroName = AddWidget<engine::Text>(t, "HeroName");
  popup->heroStat = AddWidget<engine::Text>(t, "HeroStat");
  popup->equipHero = AddButton(t, "EquipHero");
  popup->removeHero = AddButton(t, "RemoveHero");
  return popup;
}

void HeroEngagementPopup::OnCreated() {
  equipHero->onClick.AddListener([this] { OnClickEquipHero(); }, this);
  removeHero->onClick.AddListener([this] { OnClickRemoveHero(); }, this);
}

void HeroEngagementPopup::OnSet(const engine::SceneData& data) {
  if (const int* heroId = data.As<int>()) _heroId = *heroId;
  ReloadUI().Forget();
}

engine::Task<void> HeroEngagementPopup::ReloadUI() {
  heroName->text = HeroTexts::Name(_heroId);
  heroStat->text = HeroTexts::Stat(_heroId);
  engine::Sprite icon = co_await HeroHelper::LoadHeroIcon(_heroId, GetCancellationTokenOnDestroy());
  if (heroIcon) heroIcon->sprite = icon;
  // Read after the wait, so the buttons follow the status as it stands once the icon has arrived.
  // A status other than Available or Battle hides both.
  const HeroStatus status = Player::CurrentUser().GetHeroStatus(_heroId);
  equipHero->gameObject()->SetActive(status == HeroStatus::Available);
  removeHero->gameObject()->SetActive(status == HeroStatus::Battle);
}

void HeroEngagementPopup::OnClickEquipHero() {
  UserInfo& user = Player::CurrentUser();
  if (!user.AcquiredHero(_heroId) || user.GetHeroStatus(_heroId) != HeroStatus::Available) return;
  user.EquipHeroToBattle(_heroId);
  AfterChange();
}

void HeroEngagementPopup::OnClickRemoveHero() {
  UserInfo& user = Player::CurrentUser();
  if (user.GetHeroStatus(_heroId) != HeroStatus::Battle) return;
  user.RemoveHeroFromBattle(_heroId);
  AfterChange();
}

void HeroEngagementPopup::AfterChange() {
  // Not awaited, so the notification and the closing do not have to wait for the icon.
  ReloadUI().Forget();
  NotificationCenter::Instance().Post(NT::UpdateHeroUI);
  if (engine::SceneManager* scenes = manager(); scenes && scenes->IsPopupOpen(sceneName()))
    scenes->ClosePopup(*this).Forget();
}
