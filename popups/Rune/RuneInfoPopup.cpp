/*
 * Shows one owned rune and levels it up on request. OnSet stores the rune id and a callback, then
 * ReloadUI reads the player's record and the design table and redraws the widgets from them.
 * UpgradeRune changes the record and goes through the same ReloadUI, so the popup keeps no level
 * of its own that could fall behind. Code elsewhere hears of a change through the notification
 * centre and the stored callback.
 */
#include "popups/Rune/RuneInfoPopup.h"

#include <cmath>
#include <string>

#include "core/Data/Player.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "popups/Rune/RarityRates.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Rune/RuneHelper.h"
#include "widgets/Rows/RuneInfoData.h"

namespace {

// "+5% " and, while the rune can level up, the next level's gain in whole percentage points, then the stat.
std::string OptionLine(const OptInfo& option, int level, bool canUpgrade) {
  // The table holds fractions: a value of 0.05 is printed as 5.
  std::string line = TextFormat::Format("+{0}% ", option.GetValue(level) * 100);
  // Adding to the level, rather than subtracting from the unsigned size, avoids a wrap on an empty
  // table. With 10 entries, level 8 still has a next value and level 9 has none.
  const bool nextInTable = static_cast<std::size_t>(level) + 1 < option.accumulate.size();
  if (canUpgrade && nextInTable) {
    const float gain = (option.GetValue(level + 1) - option.GetValue(level)) * 100;
    // Rounded before the cast because a float difference can land just under a whole number: 0.07
    // less 0.05 may come out as 1.9999 points, which the cast alone would cut to 1.
    line += TextFormat::Format("<color=#50EB08>(+{0})%</color> ", static_cast<int>(std::nearbyint(gain)));
  }
  return line + LocalizationUtils::GetStatLocalized(option.stat) + "\n";
}

}  // namespace

engine::Controller* RuneInfoPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<RuneInfoPopup>();
  engine::Transform* t = root.transform();
  AddCloseControls(*popup);
  popup->runeItemView = RuneItemView::Build(*engine::GameObject::Create("Card", t));
  popup->runeName = AddWidget<engine::Text>(t, "RuneName");
  popup->rarityName = AddWidget<engine::Text>(t, "RarityName");
  popup->description = AddWidget<engine::Text>(t, "Description");
  popup->statInfo = AddWidget<engine::Text>(t, "StatInfo");
  popup->upgradeButton = AddButton(t, "UpgradeButton");
  return popup;
}

void RuneInfoPopup::OnCreated() {
  upgradeButton->onClick.AddListener([this] { UpgradeRune(); });
}

void RuneInfoPopup::OnSet(const engine::SceneData& data) {
  // The id and the callback are replaced together, so the callback belongs to the rune being
  // shown.
  if (const RuneInfoData* info = data.As<RuneInfoData>()) {
    _runeId = info->runeId;
    _upgradeAction = info->upgradeAction;
  }
  ReloadUI();
}

void RuneInfoPopup::ReloadUI() {
  UserInfo& user = Player::CurrentUser();
  RuneData* rune = user.CurrentRunes.Find(_runeId);
  const RuneInfo* info = DesignTableOf<RuneDataConfig>().GetRuneInfo(_runeId);
  if (!rune || !info) return;  // the rune page offers owned, configured runes only
  // One answer drives the button, its sprite and the gain text, so the three cannot disagree.
  const bool canUpgrade = RuneHelper::CanUpgradeRune(_runeId);
  upgradeButton->interactable = canUpgrade;
  upgradeButton->image()->sprite =
      IconHelper::GetButtonSprite(std::string(canUpgrade ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON));

  runeItemView->SetDataInfo(_runeId, *rune);
  runeName->text = LocalizationUtils::GetGeneralLocalized(TextFormat::Format(LocalizeKeys::GACHA_RUNE_NAME, _runeId));
  rarityName->text = RarityRates::Name(info->rarity);
  rarityName->color = GlobalFunction::GetColorByRarity(info->rarity);
  description->text =
      LocalizationUtils::GetGeneralLocalized(TextFormat::Format(LocalizeKeys::GACHA_RUNE_DESCRIPTION, _runeId));

  std::string lines;
  // Null options are skipped, and a rune without options ends with no lines at all.
  for (const OptInfo* option : RuneHelper::GetListOpt(_runeId))
    if (option) lines += OptionLine(*option, rune->level, canUpgrade);
  statInfo->text = lines;

  // Showing the rune counts as seeing it. The flag is cleared before the post, so a listener that
  // reads the record finds it unset, and a later redraw posts nothing.
  if (rune->isNew) {
    rune->isNew = false;
    NotificationCenter::Instance().Post(NT::UpdateNewTag);
  }
}

void RuneInfoPopup::UpgradeRune() {
  if (!RuneHelper::CanUpgradeRune(_runeId)) return;
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  Player::CurrentUser().LevelUpRune(_runeId);
  // The redraw asks again whether a further level is possible, so the button greys out as soon as
  // it is not. The callback and the stat notice come after the level change, so both find the new
  // level in the record.
  ReloadUI();
  if (_upgradeAction) _upgradeAction();
  NotificationCenter::Instance().Post(NT::ChangeStat);
}
