/*
 * Builds the rune cell in code, fills it from a rune record and keeps it in step with the player's
 * data afterwards. SetData stores the rune key, and the later steps work from that key: the tag
 * notification and the popup's redraw look the record up again in CurrentRunes instead of holding
 * a reference to it. The tag listener is registered in OnEnable and taken off in OnDisable, so a
 * cell that comes back into view relies on SetData for its tag.
 */
#include "home/Rune/RuneSlot.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Rune/RuneHelper.h"
#include "widgets/Rows/FragmentProgress.h"
#include "widgets/Rows/RuneInfoData.h"

std::shared_ptr<const engine::ObjectTemplate> RuneSlot::Template() {
  return std::make_shared<engine::ObjectTemplate>("RuneSlot", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Image>();
    auto* cell = root.AddComponent<RuneSlot>();
    cell->buttonClick = root.AddComponent<engine::Button>();
    engine::Transform* t = root.transform();
    cell->background = AddWidget<engine::Image>(t, "Background");
    cell->Icon = AddWidget<engine::Image>(t, "Icon");
    cell->levelText = AddWidget<engine::Text>(t, "LevelText");
    cell->numberFragment = AddWidget<engine::Text>(t, "NumberFragment");
    cell->fillamountLevelup = AddWidget<engine::Image>(t, "FillamountLevelup");
    cell->upgradeNotify = engine::GameObject::Create("UpgradeNotify", t);
    cell->newTagObj = engine::GameObject::Create("NewTag", t);
  });
}

void RuneSlot::Awake() {
  // Uses buttonClick directly, so the button must be assigned before Awake runs.
  buttonClick->onClick.AddListener([this] { RuneOnClick(); }, this);
}

void RuneSlot::OnEnable() { NotificationCenter::Instance().Add(NT::UpdateNewTag, this, &RuneSlot::SetNewTag); }

void RuneSlot::OnDisable() { NotificationCenter::Instance().Remove(NT::UpdateNewTag, this, &RuneSlot::SetNewTag); }

void RuneSlot::SetData(int runeKey, const RuneData& runeValue) {
  // SetNewTag and the popup's redraw find the record by this key, so a cell reused for another
  // rune follows the new one.
  _runeId = runeKey;
  gameObject()->SetActive(true);
  levelText->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::LEVEL, runeValue.level + 1);
  // The two requirements are those for the level before and for the current level: a rune at level
  // 3 passes 2 and 3, one at level 0 passes -1 and 0, so the helper has to accept -1.
  FragmentProgress::Show(runeValue.numberFragment, RuneHelper::GetRequiredFragmentToLevel(runeValue.level - 1),
                         RuneHelper::GetRequiredFragmentToLevel(runeValue.level), *numberFragment, *fillamountLevelup,
                         upgradeNotify.Get());
  Icon->sprite = RuneHelper::GetIcon(runeKey);
  background->sprite = RuneHelper::GetBgByRarity(runeKey);
  newTagObj->SetActive(runeValue.isNew);
}

// The owned record, not the cell's copy: the info popup clears the mark on the record before it posts.
void RuneSlot::SetNewTag() {
  const RuneData* rune = Player::CurrentUser().CurrentRunes.Find(_runeId);
  newTagObj->SetActive(rune && rune->isNew);
}

void RuneSlot::RuneOnClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  // The popup may call back after the cell is gone. The handle then tests false and the redraw is
  // skipped, where a captured this would dangle.
  engine::Handle<RuneSlot> self(this);
  // A level-up in the popup changes the owned record; the cell is drawn again from it.
  auto redraw = [self] {
    if (!self) return;
    if (const RuneData* rune = Player::CurrentUser().CurrentRunes.Find(self->_runeId))
      self->SetData(self->_runeId, *rune);
  };
  // Without a scene manager the tap still makes its sound, but no popup opens.
  if (auto* scenes = engine::SceneManager::Instance())
    scenes->ShowPopup(std::string(SceneName::RuneInfoPopup), RuneInfoData{_runeId, redraw});
}
