/*
 * Builds and fills one slot for an equipped skill. SetData stores the skill id and its rows, and
 * the listener wired in Awake reads both at the moment of the tap, so a slot can be refilled
 * without wiring its button again.
 */
#include "home/Skill/ActiveSkillItemView.h"

#include <string>

#include "core/UI/WidgetBuild.h"
#include "home/Skill/SkillInfoOpen.h"
#include "rules/Skill/SkillHelper.h"

ActiveSkillItemView* ActiveSkillItemView::Build(engine::GameObject& root) {
  // A root that already has a RectTransform keeps it.
  if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
  auto* view = root.AddComponent<ActiveSkillItemView>();
  root.AddComponent<engine::Image>();
  view->skillButton = root.AddComponent<engine::Button>();
  view->skillIcon = AddWidget<engine::Image>(root.transform(), "skillIcon");
  return view;
}

void ActiveSkillItemView::Awake() {
  skillButton->onClick.AddListener([this] { OpenSkillInfoPopup(_skillId, _configItems); }, this);
}

void ActiveSkillItemView::SetData(int skillId, std::shared_ptr<const SkillRows> configItems) {
  _skillId = skillId;
  // The early return leaves the earlier rows in _configItems; the disabled button keeps a tap from
  // opening the popup with them.
  if (skillId == EmptySlot) {
    skillIcon->sprite = SkillHelper::GetSkillIcon(std::string(SkillHelper::EmptySkillIconName));
    skillButton->interactable = false;
    return;
  }
  skillIcon->sprite = SkillHelper::GetSkillIcon(SkillHelper::GetSkillIconName(skillId));
  _configItems = std::move(configItems);
  skillButton->interactable = true;
}
