/*
 * Builds a tab button, switches its look with its toggle, and finds or creates the page it opens.
 * The look follows the toggle through a listener added in Awake, while the page is handled apart
 * from it: LoadView only fills cacheView and leaves showing the page to the caller, and Hide
 * switches it off.
 */
#include "widgets/UI/TabController/UITabBtn.h"

#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Each part is optional and skipped when missing. The name is shown again here, which undoes
// SetUI.
void SetLook(UITabBtn& button, float fontSize, engine::Vector3 iconPosition, engine::Vector3 badgePosition) {
  if (button.nameTab) {
    button.nameTab->gameObject()->SetActive(true);
    button.nameTab->fontSize = fontSize;
  }
  if (button.icon) button.icon->transform()->localPosition = iconPosition;
  if (button.uiBadge) button.uiBadge->transform()->localPosition = badgePosition;
}

}  // namespace

UITabBtn* UITabBtn::Create(engine::Transform* bar, const std::string& name, const std::string& viewName,
                           std::string_view titleKey, BadgeType badge) {
  engine::GameObject* go = engine::GameObject::Create(name, bar);
  // The toggle goes on before the button, because Awake looks for it on the same object and does
  // nothing more without it.
  go->AddComponent<engine::Toggle>();
  auto* button = go->AddComponent<UITabBtn>();
  button->viewName = viewName;
  button->nameTab = engine::GameObject::Create("Name", go->transform())->AddComponent<engine::Text>();
  button->nameTab->text = LocalizationUtils::GetGeneralLocalized(titleKey);
  button->icon = engine::GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
  button->uiBadge = UIBadge::Create(go->transform(), badge);
  return button;
}

void UITabBtn::Awake() {
  toggle = gameObject()->GetComponent<engine::Toggle>();
  if (!toggle) return;
  engine::Handle<UITabBtn> self(this);
  toggle->onValueChanged.AddListener(
      [self](bool isOn) {
        if (self) self->ReloadUI(isOn);
      },
      this);
  // The listener reports only later changes, so the starting look is applied by hand.
  ReloadUI(toggle->isOn());
}

void UITabBtn::ReloadUI(bool isOn) {
  // Leaving early for a toggle that is not interactable also keeps a name hidden by SetUI hidden.
  if (!toggle || !toggle->IsInteractable()) return;
  // Icon and badge both rise by 50 when selected (100 to 150, 74 to 124), so the badge keeps its
  // place on the icon.
  if (isOn)
    SetLook(*this, SelectedFontSize, {0, 150, 0}, {75, 124, 0});
  else
    SetLook(*this, UnselectedFontSize, {0, 100, 0}, {75, 74, 0});
}

void UITabBtn::Hide() {
  if (cacheView) cacheView->SetActive(false);
}

void UITabBtn::SetUI() {
  if (nameTab) nameTab->gameObject()->SetActive(false);
}

void UITabBtn::LoadView(engine::Transform* parent) {
  if (viewName.empty()) {
    engine::Debug::LogError("Ban chua dat viewName cho tabBtn: " + gameObject()->name);
    return;
  }
  if (cacheView) return;
  if (engine::Transform* child = parent->Find(viewName)) {
    cacheView = child->gameObject();
  } else {
    auto page = engine::Resources::LoadTemplate("TabContent/" + viewName);
    if (!page) return;
    engine::GameObject* copy = page->Instantiate(parent);
    copy->transform()->localPosition = engine::Vector3::zero();
    cacheView = copy;
  }
  // Renamed after the button, so "Shop" gives "Shop_content". A later search by viewName can then
  // miss the page, and cacheView is what leads back to it.
  cacheView->name = gameObject()->name + "_content";
}
