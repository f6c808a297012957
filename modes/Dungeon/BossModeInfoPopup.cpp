/*
 * Runs the boss dungeon's entry popup on top of the shared dungeon popup. Opening data decides the
 * start: a plain opening redraws at once, while a won battle first shows the drawn equipment and
 * redraws when that reveal closes. An auto-complete ends in a fresh equipment draw, whose ids go
 * to the same reward popup.
 */
#include "modes/Dungeon/BossModeInfoPopup.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Stat/StatHelper.h"

namespace {

constexpr const char* KeyFormat = "<size=180%><sprite index=6></size> {0}/{1}";

}  // namespace

void BossModeInfoPopup::OnCreated() {
  DungeonModeInfoPopup::OnCreated();
  if (gachaRateButton) gachaRateButton->onClick.AddListener([this] { OnClickRatePopup(); }, this);
}

// The win has drawn the equipment already (the battle grants it with the key and the stage); the reveal only shows
// it. A second clearing of the fight here would stop the home screen's music and empty its container.
void BossModeInfoPopup::OnSet(const engine::SceneData& data) {
  // Data without a true flag is an ordinary opening. The redraw has to happen here because this
  // class leaves OnShow empty.
  if (!data.ValueOr(false)) {
    ReloadUI();
    return;
  }
  // The reveal may close after this popup is gone, so the callback holds a handle and tests it
  // before redrawing.
  engine::Handle<BossModeInfoPopup> self(this);
  manager()->ShowPopup(std::string(SceneName::EquipmentRewardPopup), Player::CurrentUser()._eqmRewardIDs, {}, [self] {
    if (self) self->ReloadUI();
  });
}

void BossModeInfoPopup::SetUIMode() {
  SetButtonStatus(StatHelper::IsSkipBossActive());
  SetLevelText();
  if (rewardText) {
    const DungeonAgeData& stage = mode().Stage();
    rewardText->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::DUNGEON_BOSS_DROP, stage.rewardData.value);
  }
  if (requiredText) requiredText->text = RequiredText(KeyFormat);
  SetArrows();
}

// Called once the key or ad entry is spent. SetUIMode is used instead of ReloadUI, so the player
// stays on the selected stage rather than jumping back to the highest one. The notification makes
// the enabled dungeon cards redraw their entry counts.
void BossModeInfoPopup::ProcessReward() {
  SetUIMode();
  NotificationCenter::Instance().Post(NT::UpdateDungeonUI);
  engine::Handle<engine::SceneManager> scenes(manager());
  Player::CurrentUser().ProcessEquipmentGacha([scenes](const std::vector<int>& ids) {
    if (scenes) scenes->ShowPopup(std::string(SceneName::EquipmentRewardPopup), ids);
  });
}

void BossModeInfoPopup::OnClickRatePopup() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  manager()->ShowPopup(std::string(SceneName::EqmGachaRatePopup));
}
