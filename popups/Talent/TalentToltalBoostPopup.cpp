/*
 * Lists the talent tree's bonuses as text each time the popup is shown. OnShow copies the current
 * stats into the popup, turns them into lines with a formatter that singles out the feature
 * switches, and hands the result to StatBoostText together with the note object.
 */
#include "popups/Talent/TalentToltalBoostPopup.h"

#include "core/UI/WidgetBuild.h"
#include "rules/Stat/StatHelper.h"
#include "widgets/Common/StatBoostText.h"

namespace {

// These stats turn a feature on, so a factor would mean nothing for them; the formatter returns an
// empty text in its place.
bool IsFeatureSwitch(StatType stat) {
  return stat == StatType::BattleReset || stat == StatType::SkipZombie || stat == StatType::SkipBoss ||
         stat == StatType::SkipTimeline;
}

}  // namespace

engine::Controller* TalentToltalBoostPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<TalentToltalBoostPopup>();
  AddCloseControls(*popup);
  popup->statInfo = AddWidget<engine::Text>(root.transform(), "StatInfo");
  popup->notifyObject = AddWidget<engine::RectTransform>(root.transform(), "NotifyObject")->gameObject();
  return popup;
}

void TalentToltalBoostPopup::OnShow() {
  _bonusStats = *StatHelper::GetBonusStatFromTalent();
  const std::string lines = StatBoostText::Lines(_bonusStats, [](StatType stat, float value) {
    return IsFeatureSwitch(stat) ? std::string() : StatBoostText::Factor(stat, value);
  });
  StatBoostText::Show(lines, *statInfo, notifyObject.Get());
}
