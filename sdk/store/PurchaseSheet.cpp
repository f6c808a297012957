/*
 * Builds the store's sheet as a root object with its texts and two buttons, and turns a button
 * click into one answer. Both buttons lead to Choose, which closes the sheet and then runs the
 * callback given to Open.
 */
#include "sdk/store/PurchaseSheet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sdk {
namespace {

void AddText(engine::Transform* parent, const std::string& name, const std::string& text) {
  engine::GameObject::Create(name, parent)->AddComponent<engine::Text>()->text = text;
}

engine::Button* AddButton(engine::Transform* parent, const std::string& name, const std::string& text) {
  auto* go = engine::GameObject::Create(name, parent);
  go->AddComponent<engine::Image>();
  AddText(go->transform(), "Label", text);
  return go->AddComponent<engine::Button>();
}

}  // namespace

PurchaseSheet* PurchaseSheet::Open(const std::string& title, const std::string& price,
                                   std::function<void(Answer)> answered) {
  auto* root = engine::GameObject::Create("PurchaseSheet");
  // A screen change of the app does not take the store's sheet with it.
  root->keepAcrossScreens = true;
  root->AddComponent<engine::Canvas>()->sortingOrder = SortingOrder;
  root->AddComponent<engine::Image>();  // the dimmed backdrop takes every tap meant for the app
  auto* sheet = root->AddComponent<PurchaseSheet>();
  sheet->answered = std::move(answered);
  AddText(root->transform(), "Title", title);
  AddText(root->transform(), "Price", price);
  // The listeners keep a handle instead of a raw pointer, so a click that arrives after the sheet
  // is destroyed does nothing.
  engine::Handle<PurchaseSheet> self = sheet;
  AddButton(root->transform(), "BuyButton", "Buy")->onClick.AddListener([self] {
    if (self) self->Choose(Answer::Buy);
  });
  AddButton(root->transform(), "CancelButton", "Cancel")->onClick.AddListener([self] {
    if (self) self->Choose(Answer::Cancel);
  });
  return sheet;
}

void PurchaseSheet::Choose(Answer answer) {
  if (!answered) return;
  // The callback is moved to a local because the sheet is given up before it runs. The member is
  // cleared explicitly, since a moved-from std::function may still hold something and the check
  // above relies on it being empty.
  auto done = std::move(answered);
  answered = nullptr;
  gameObject()->SetActive(false);
  engine::Destroy(gameObject());
  done(answer);
}

}  // namespace sdk
