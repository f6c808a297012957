/*
 * Reveals a drawn hero by placing its animated figure under ParentTrans. OnSet turns the hero id
 * into a prefab name and starts ReloadUI, which fetches the figure asynchronously. The close
 * controls stay hidden until the UpdateSpineHeroUI notification arrives, and OnHide hides them
 * again for the next reveal.
 */
#include "popups/Hero/HeroRewardPopup.h"

#include "core/Pool/PoolManager.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/GameObject.h"

engine::Controller* HeroRewardPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<HeroRewardPopup>();
  AddCloseControls(*popup);
  popup->SetCloseControlsActive(false);
  popup->parentTrans = AddWidget<engine::RectTransform>(root.transform(), "ParentTrans")->transform();
  return popup;
}

void HeroRewardPopup::OnShow() {
  NotificationCenter::Instance().Add(NT::UpdateSpineHeroUI, this, &HeroRewardPopup::OnCompleteAction);
}

void HeroRewardPopup::OnHide() {
  SetCloseControlsActive(false);
  NotificationCenter::Instance().Remove(NT::UpdateSpineHeroUI, this, &HeroRewardPopup::OnCompleteAction);
}

void HeroRewardPopup::OnSet(const engine::SceneData& data) {
  // Without an int in the data the id of the previous reveal stays, and the same figure is fetched
  // again.
  if (const int* heroId = data.As<int>()) _rewardHeroId = *heroId;
  // For id 7 this gives "spine_ui_hero_7", the key under which the pool is asked for the figure.
  _heroPrefabString = TextFormat::Format(SPINE_HERO_PREFAB, _rewardHeroId);
  ReloadUI().Forget();
}

engine::Task<void> HeroRewardPopup::ReloadUI() {
  engine::Handle<HeroRewardPopup> self(this);
  engine::GameObject* figure = co_await PoolManager::Instance()->Get(_heroPrefabString, {});
  // The request carries no cancellation token, so it can finish after the popup is gone; self and
  // parentTrans are tested before any member is used.
  if (!self || !self->parentTrans) co_return;
  figure->transform()->SetParent(self->parentTrans.Get(), false);
  figure->transform()->localPosition = engine::Vector3::zero();
  figure->transform()->localScale = {2, 2, 2};
}

void HeroRewardPopup::OnCompleteAction() { SetCloseControlsActive(true); }

void HeroRewardPopup::OnKeyBack() {
  // The figure is not pooled again: each reveal makes its own.
  for (engine::Transform* child : parentTrans->Children()) engine::Destroy(child->gameObject());
  // Comes after the figure's removal, so the next reveal does not start with the old hero beside
  // the new one.
  engine::Controller::OnKeyBack();
}
