/*
 * Builds the multiplier badge, refreshes its text on stat and hero notifications, and opens the
 * detail popup on a tap. Build adds the component before its text and button exist, so Awake and
 * OnEnable, which use those handles, must run after Build has filled them.
 */
#include "home/Boost/TotalBoostMiniUI.h"

#include <string>

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/NumberExtensions.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Stat/StatHelper.h"

TotalBoostMiniUI* TotalBoostMiniUI::Build(engine::Transform* parent, GroupBoostInclude includeOnExpand) {
  auto* line = AddWidget<TotalBoostMiniUI>(parent, "TotalBoostMiniUI");
  line->includeOnExpand = includeOnExpand;
  line->currentTotalBoost = AddWidget<engine::Text>(line->transform(), "currentTotalBoost");
  line->buttonExpand = AddButton(line->transform(), "buttonExpand");
  return line;
}

void TotalBoostMiniUI::Awake() {
  buttonExpand->onClick.AddListener([this] { OpenDetailPopup(); }, this);
}

void TotalBoostMiniUI::OnEnable() {
  // No notifications arrive while the badge is disabled, so its text may be stale and is rebuilt
  // at once.
  ReloadUI();
  NotificationCenter::Instance().Add(NT::ChangeStat, this, &TotalBoostMiniUI::ReloadUI);
  NotificationCenter::Instance().Add(NT::UpdateHeroUI, this, &TotalBoostMiniUI::ReloadUI);
}

void TotalBoostMiniUI::OnDisable() {
  // Both names share one handler, so each Add in OnEnable needs its own Remove.
  NotificationCenter::Instance().Remove(NT::ChangeStat, this, &TotalBoostMiniUI::ReloadUI);
  NotificationCenter::Instance().Remove(NT::UpdateHeroUI, this, &TotalBoostMiniUI::ReloadUI);
}

void TotalBoostMiniUI::ReloadUI() {
  // Sprite 13 stands before the damage multiplier and sprite 14 before the hit-point one.
  currentTotalBoost->text =
      "<sprite index=13> x" + NumberExtensions::SimpleFormat(StatHelper::GetMultiplierStat(StatType::Damage), "C2") +
      "  <sprite index=14> x" + NumberExtensions::SimpleFormat(StatHelper::GetMultiplierStat(StatType::Hp), "C2");
}

void TotalBoostMiniUI::OpenDetailPopup() {
  // Without a scene manager the tap is ignored.
  if (auto* manager = engine::SceneManager::Instance())
    manager->ShowPopup(std::string(SceneName::TotalBoostDetailPopup), includeOnExpand);
}
