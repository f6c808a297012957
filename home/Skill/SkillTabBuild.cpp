#include <string>

#include "core/UI/WidgetBuild.h"
#include "engine/core/GameObject.h"
#include "home/Skill/SkillTab.h"

// The skill page's objects, by name under "SkillTab":
//   ActiveSkills with the slots Slot0..2 (a button with its skillIcon), Skills with the cards Card0..7 (see
//   SkillItemView::Build), SmallGachaButton with SmallGachaText, BigGachaButton with BigGachaText, NoSkillNotify.
SkillTab* SkillTab::Create(engine::Transform* parent) {
  // Inactive before its component comes: the page wires its buttons when first shown, once they exist.
  engine::GameObject* object = engine::GameObject::Create("SkillTab", parent);
  object->SetActive(false);
  object->AddComponent<engine::RectTransform>();
  auto* page = object->AddComponent<SkillTab>();
  engine::Transform* t = page->transform();
  page->activeSkillParent = engine::GameObject::Create("ActiveSkills", t)->transform();
  for (int i = 0; i < ActiveSlots; ++i)
    ActiveSkillItemView::Build(*engine::GameObject::Create("Slot" + std::to_string(i), page->activeSkillParent.Get()));
  page->skillParent = engine::GameObject::Create("Skills", t)->transform();
  for (int i = 0; i < SkillCards; ++i)
    SkillItemView::Build(*engine::GameObject::Create("Card" + std::to_string(i), page->skillParent.Get()), true);
  page->smallGachaButton = AddButton(t, "SmallGachaButton");
  page->smallGachaText = AddWidget<engine::Text>(page->smallGachaButton->transform(), "SmallGachaText");
  page->bigGachaButton = AddButton(t, "BigGachaButton");
  page->bigGachaText = AddWidget<engine::Text>(page->bigGachaButton->transform(), "BigGachaText");
  page->noSkillNotify = engine::GameObject::Create("NoSkillNotify", t);
  page->GetRef();
  return page;
}
