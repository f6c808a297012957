/*
 * Builds and fills the item panel that the equipment popups share. Build creates the widgets under
 * a parent and returns handles to them; after that ShowTexts or ShowEmpty rewrites all four texts,
 * so nothing of the previous item stays behind. The card itself is filled and hidden by the
 * popups, not by these two methods.
 */
#include "popups/Equipment/EqmInfoPanel.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/NumberExtensions.h"
#include "core/Utilities/TextFormat.h"
#include "popups/Rune/RarityRates.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

// Takes a fraction: 0.25 becomes "+25% ". The trailing space separates the number from the stat
// name or the gain that follows it.
std::string Percent(float value) { return TextFormat::Format("+{0}% ", value * 100); }

}  // namespace

EqmInfoPanel EqmInfoPanel::Build(engine::Transform* parent) {
  EqmInfoPanel panel;
  engine::GameObject* card = EqmInfoItemView::Template()->Instantiate(parent);
  card->name = "ActiveEqmView";
  card->SetActive(true);
  panel.view = card->GetComponent<EqmInfoItemView>();
  panel.name = AddWidget<engine::Text>(parent, "ActiveEqmName");
  panel.rarity = AddWidget<engine::Text>(parent, "ActiveEqmRarity");
  panel.heroStat = AddWidget<engine::Text>(parent, "ActiveEqmHeroStat");
  panel.passiveStat = AddWidget<engine::Text>(parent, "ActiveEqmPassiveStat");
  return panel;
}

void EqmInfoPanel::ShowTexts(int eqmId) const {
  const Rarity itemRarity = DesignTableOf<EquipmentDataConfig>().GetRarityById(eqmId);
  name->text = LocalizationUtils::GetGeneralLocalized(TextFormat::Format(LocalizeKeys::GACHA_EQM_NAME, eqmId));
  rarity->text = RarityRates::Name(itemRarity);
  rarity->color = GlobalFunction::GetColorByRarity(itemRarity);

  std::string hero;
  // The lists may hold null entries, which are skipped here and in the passive loop below. Each
  // option that remains adds one line to the text.
  for (const EqmOptInfo* option : EqmHelper::GetListHeroOpt(eqmId))
    if (option)
      hero += Percent(option->GetHeroOptValue()) + LocalizationUtils::GetStatLocalized(option->statType) + "\n";
  heroStat->text = hero;

  // The popups show owned items; anything else reads as level 0.
  const EqmData* owned = Player::CurrentUser().OwnedEquipments().Find(eqmId);
  const int level = owned ? owned->level : 0;
  const bool canUpgrade = EqmHelper::CanUpgradeEquipment(eqmId);
  std::string passive;
  for (const EqmOptInfo* option : EqmHelper::GetListPassiveOpt(eqmId)) {
    if (!option) continue;
    passive += Percent(option->GetPassiveOptValue(level));
    if (canUpgrade) {
      // The gain is a difference in percentage points, not a ratio: 0.10 now and 0.125 at the next
      // level give 12.5 - 10 = 2.5. It is worked out only while the item can level up, so a level
      // beyond the current one is not asked for otherwise.
      const float gain = option->GetPassiveOptValue(level + 1) * 100 - option->GetPassiveOptValue(level) * 100;
      passive += "<color=#50EB08>(+" + NumberExtensions::SimpleFormat(gain, "C1") + "%)</color> ";
    }
    passive += LocalizationUtils::GetStatLocalized(option->statType) + "\n";
  }
  passiveStat->text = passive;
}

// Leaves the card as it is, so a caller with an empty slot has to hide the card itself, as
// InventoryPopup does.
void EqmInfoPanel::ShowEmpty() const {
  name->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::EMPTY_TEXT);
  rarity->text.clear();
  heroStat->text.clear();
  passiveStat->text.clear();
}
