/*
 * Shows the item in one hero slot and a pooled row for each owned item of the slot's type. OnSet
 * stores the slot and starts ReloadUI, which updates the badges and then launches two independent
 * tasks, one for the active item and one for the rows. Between OnShow and OnHide the same reload
 * also runs on each UpdateHeroUI, so changes made in the item's popup appear here.
 */
#include "popups/Equipment/InventoryPopup.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Pool/PoolManager.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/Equipment/EqmTypeBadge.h"

engine::Controller* InventoryPopup::Build(engine::GameObject& root) {
  // ReloadAllEqmView takes its rows from the pool under EqmInfoItemView::PoolKey, so the template
  // is registered before any reload can ask for one.
  EqmInfoItemView::RegisterPoolTemplate();
  auto* popup = root.AddComponent<InventoryPopup>();
  engine::Transform* t = root.transform();
  AddCloseControls(*popup);
  popup->noEqmIcon = AddWidget<engine::Image>(t, "NoEqmIcon");
  popup->activeEqm = EqmInfoPanel::Build(t);
  popup->emptyEqmText = AddWidget<engine::Text>(t, "EmptyEqmText");
  popup->scrollRect = AddWidget<engine::ScrollRect>(t, "ScrollRect");
  popup->scrollRect->content = AddWidget<engine::RectTransform>(popup->scrollRect->transform(), "Content");
  return popup;
}

void InventoryPopup::OnCreated() { GlobalFunction::ResetScrollView(scrollRect.Get()); }

void InventoryPopup::OnSet(const engine::SceneData& data) {
  const EquipmentInputData* input = data.As<EquipmentInputData>();
  if (!input) return;
  _eqmInputData = *input;
  ReloadUI();
}

void InventoryPopup::OnShow() {
  scrollRect->SetEnabled(true);
  NotificationCenter::Instance().Add(NT::UpdateHeroUI, this, &InventoryPopup::ReloadUI);
}

void InventoryPopup::OnHide() {
  // Must name the same key, object and method as the Add in OnShow, or the hidden popup would go
  // on reloading.
  NotificationCenter::Instance().Remove(NT::UpdateHeroUI, this, &InventoryPopup::ReloadUI);
  GlobalFunction::ResetScrollView(scrollRect.Get());
}

void InventoryPopup::ReloadUI() {
  UserInfo& user = Player::CurrentUser();
  const BadgeType badge = EqmTypeBadge(_eqmInputData.EqmType);
  // Showing a slot counts as having looked at its type: the type's badge is recorded as clicked
  // and posted as 0, on each reload as well as at opening.
  user.AddClickedTabSession(badge);
  NotificationCenter::Instance().PostBadge(badge, 0);
  user.UpdateHeroNotify();
  ReloadActiveEqmView().Forget();
  ReloadAllEqmView().Forget();
}

engine::Task<void> InventoryPopup::ReloadActiveEqmView() {
  auto token = GetCancellationTokenOnDestroy();
  engine::Sprite slot = co_await EqmHelper::LoadEqmSlot(_eqmInputData.EqmType, token);
  noEqmIcon->sprite = slot;
  // Read after the wait for the slot image, so an item equipped or removed in the meantime is
  // taken into account. An id of 0 means that the slot is empty.
  const int eqmId = Player::CurrentUser().GetActiveEqmId(_eqmInputData.EqmSlotType);
  if (eqmId == 0) {
    activeEqm.view->gameObject()->SetActive(false);
    activeEqm.ShowEmpty();
    co_return;
  }
  // Needed because an earlier reload may have hidden the card for an empty slot.
  activeEqm.view->gameObject()->SetActive(true);
  activeEqm.view->SetInfoData(EquipmentEngageData{_eqmInputData.EqmSlotType, eqmId}).Forget();
  activeEqm.ShowTexts(eqmId);
}

engine::Task<void> InventoryPopup::ReloadAllEqmView() {
  auto token = GetCancellationTokenOnDestroy();
  const std::vector<int> ids = Player::CurrentUser().GetEqmIdsByType(_eqmInputData.EqmType);
  emptyEqmText->text = ids.empty() ? LocalizationUtils::GetGeneralLocalized(LocalizeKeys::NO_ITEM_TEXT) : "";
  // The size is tested again after each wait, so rows added by another reload that ran meanwhile
  // are counted. Rows are kept for later reloads, and the pool is asked only for those still
  // lacking.
  while (_eqmInfoItemViews.size() < ids.size()) {
    engine::GameObject* row = co_await PoolManager::Instance()->Get(EqmInfoItemView::PoolKey, token, true);
    row->transform()->SetParent(scrollRect->content->transform(), false);
    // A row from the pool could still carry a scale from earlier use.
    row->transform()->localScale = engine::Vector3::one();
    _eqmInfoItemViews.emplace_back(row->GetComponent<EqmInfoItemView>());
  }
  // Goes over the rows, not the ids, so that surplus rows get hidden: with 5 rows and 3 ids, rows
  // 0 to 2 are filled and rows 3 and 4 are switched off.
  for (std::size_t i = 0; i < _eqmInfoItemViews.size(); ++i) {
    EqmInfoItemView* view = _eqmInfoItemViews[i].Get();
    // The handle yields null once its row is gone; the id at that index is then not shown.
    if (!view) continue;
    view->gameObject()->SetActive(i < ids.size());
    if (i < ids.size()) view->SetInfoData(EquipmentEngageData{_eqmInputData.EqmSlotType, ids[i]}).Forget();
  }
}
