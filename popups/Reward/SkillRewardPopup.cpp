/*
 * Reveals drawn skills in a fixed set of rows that Build creates and GetRef lists. OnSet copies
 * the ids and calls ReloadUI, which assigns them to rows by index and queues the growth of each
 * used row in the shared RewardReveal.
 */
#include "popups/Reward/SkillRewardPopup.h"

#include <string>

#include "core/UI/WidgetBuild.h"

engine::Controller* SkillRewardPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<SkillRewardPopup>();
  AddCloseControls(*popup);
  popup->container = AddWidget<engine::RectTransform>(root.transform(), "container")->transform();
  for (int i = 0; i < Rows; ++i)
    SkillItemView::Build(*engine::GameObject::Create("Skill" + std::to_string(i), popup->container.Get()), false);
  // Must follow the loop, since GetRef lists the rows that exist at that moment.
  popup->GetRef();
  return popup;
}

void SkillRewardPopup::GetRef() {
  skillItemViews.clear();
  for (SkillItemView* row : container->gameObject()->GetComponentsInChildren<SkillItemView>(true))
    skillItemViews.emplace_back(row);
}

void SkillRewardPopup::OnSet(const engine::SceneData& data) {
  if (const auto* ids = data.As<std::vector<int>>()) _skillIDs = *ids;
  ReloadUI();
}

void SkillRewardPopup::OnShow() {
  SetCloseControlsActive(false);
  for (auto& row : skillItemViews)
    if (row) row->transform()->localScale = engine::Vector3::zero();
}

void SkillRewardPopup::ReloadUI() {
  reveal.Start(*this);
  for (std::size_t i = 0; i < skillItemViews.size(); ++i) {
    SkillItemView* row = skillItemViews[i].Get();
    if (!row) continue;
    // With three ids, rows 0 to 2 grow in turn and the other seven are hidden without joining the
    // sequence, so the close controls return after 3 x 0.2 = 0.6 seconds.
    const bool shown = i < _skillIDs.size();
    row->gameObject()->SetActive(shown);
    if (!shown) continue;
    reveal.Add(*row->transform());
    row->SetRewardData(_skillIDs[i]);
  }
}
