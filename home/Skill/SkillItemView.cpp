/*
 * Builds a skill card and fills it for one of two uses: SetData draws an owned skill in full,
 * SetRewardData sets only the icon, the level text and the tag. While enabled, the card also
 * listens for UpdateNewTag and looks the owned record up afresh, so its tag does not depend on the
 * copy kept in _skillData.
 */
#include "home/Skill/SkillItemView.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "home/Skill/SkillInfoOpen.h"
#include "rules/Skill/SkillHelper.h"
#include "widgets/Rows/FragmentProgress.h"

SkillItemView* SkillItemView::Build(engine::GameObject& root, bool withButton) {
  if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
  auto* view = root.AddComponent<SkillItemView>();
  engine::Transform* t = root.transform();
  // Without a button skillButton stays empty, which Awake tests before it wires the tap.
  if (withButton) {
    view->skillButton = root.AddComponent<engine::Button>();
    root.AddComponent<engine::Image>();
  }
  view->skillIcon = AddWidget<engine::Image>(t, "skillIcon");
  view->levelText = AddWidget<engine::Text>(t, "levelText");
  view->fillAmountLevel = AddWidget<engine::Image>(t, "fillAmountLevel");
  view->fragmentCount = AddWidget<engine::Text>(t, "fragmentCount");
  view->upgradeIcon = engine::GameObject::Create("upgradeIcon", t);
  view->newTagObject = engine::GameObject::Create("newTagObject", t);
  return view;
}

void SkillItemView::Awake() {
  if (skillButton) skillButton->onClick.AddListener([this] { OpenSkillInfo(); }, this);
}

void SkillItemView::OnEnable() {
  NotificationCenter::Instance().Add(NT::UpdateNewTag, this, &SkillItemView::SetNewTag);
}

void SkillItemView::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateNewTag, this, &SkillItemView::SetNewTag);
}

void SkillItemView::SetData(int skillId, const SkillData& skillData, std::shared_ptr<const SkillRows> configItems) {
  // Set before SetIcon and SetNewTag, which read the id from this field; called earlier, they
  // would draw the previous skill.
  _skillId = skillId;
  _skillData = skillData;
  _configItems = std::move(configItems);
  SetIcon();
  levelText->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::LEVEL, skillData.level + 1);
  // Passes the requirements for the level before and for the current level: a skill at level 2
  // uses those for 1 and 2, one at level 0 those for -1 and 0.
  FragmentProgress::Show(skillData.fragmentCount, SkillHelper::GetRequiredFragmentToLevel(skillData.level - 1),
                         SkillHelper::GetRequiredFragmentToLevel(skillData.level), *fragmentCount, *fillAmountLevel,
                         upgradeIcon.Get());
  SetNewTag();
}

// Leaves the fragment count, the bar, the upgrade icon and the stored rows as they were.
void SkillItemView::SetRewardData(int skillId) {
  _skillId = skillId;
  SetIcon();
  levelText->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::LEVEL, 1);
  SetNewTag();
}

void SkillItemView::SetNewTag() {
  if (!newTagObject) return;
  const SkillData* owned = Player::CurrentUser().UnlockSkills.Find(_skillId);
  // A skill the player has no record of shows no tag.
  newTagObject->SetActive(owned && owned->isNew);
}

void SkillItemView::SetIcon() {
  skillIcon->sprite = SkillHelper::GetSkillIcon(SkillHelper::GetSkillIconName(_skillId));
}

// The rows pointer is copied into the call, so the card keeps its share and can open the popup
// again.
void SkillItemView::OpenSkillInfo() { OpenSkillInfoPopup(_skillId, _configItems); }
