#include "popups/Reward/ItemRevealPopup.h"

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/GlobalFunction.h"

void ItemRevealPopup::BuildLayout(engine::GameObject& root, ItemRevealPopup& popup) {
  AddCloseControls(popup);
  popup.container = AddWidget<engine::RectTransform>(root.transform(), "container")->transform();
}

void ItemRevealPopup::OnSet(const engine::SceneData& data) {
  if (const auto* ids = data.As<std::vector<int>>()) _ids = *ids;
  ReloadUI();
}

void ItemRevealPopup::ReloadUI() {
  // Items of a reveal that was closed some other way than its back key must not join this one.
  ClearItems();
  reveal.Start(*this);
  for (int id : _ids) {
    engine::GameObject* item = itemTemplate->Instantiate(container.Get());
    item->SetActive(true);
    reveal.Add(*item->transform());
    FillItem(*item, id);
  }
}

void ItemRevealPopup::OnKeyBack() {
  ClearItems();
  Controller::OnKeyBack();
}

void ItemRevealPopup::ClearItems() { GlobalFunction::DestroyAllChild(container.Get(), true); }
