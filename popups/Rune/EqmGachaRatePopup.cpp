/*
 * Shows the equipment draw chances for the current user's boss stage, read afresh on every show.
 * OnShow writes the labels and the stage number, fetches the rarity weights from the equipment
 * table and leaves their conversion to percentages to RarityRates.
 */
#include "popups/Rune/EqmGachaRatePopup.h"

#include <stdexcept>
#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Debug.h"
#include "popups/Rune/RarityRates.h"
#include "popups/Rune/RateWidgets.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/EquipmentDataConfig.h"

engine::Controller* EqmGachaRatePopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<EqmGachaRatePopup>();
  engine::Transform* t = root.transform();
  AddCloseControls(*popup);
  RateWidgets::AddRates(*popup, t);
  return popup;
}

void EqmGachaRatePopup::OnShow() {
  _currentLevel = Player::CurrentUser().curBossAgeIndex;
  // Texts are matched to rarities by position, so this list and the one for the rates must both
  // run grey, blue, purple, gold. Labels and level come before the lookup and therefore appear
  // even when it throws.
  RarityRates::ShowLabels({greyText.Get(), blueText.Get(), purpleText.Get(), goldText.Get()});
  const auto [chapter, stage] = GlobalFunction::ProcessNumber(_currentLevel);
  levelText->text = TextFormat::Format("{0}-{1}", chapter, stage);
  try {
    _rateDictionary = DesignTableOf<EquipmentDataConfig>().GetRarityPercentByLevel(_currentLevel);
  } catch (const std::out_of_range&) {
    // A stage without a draw row has no rates to show; the popup stays usable and closable.
    engine::Debug::LogError("EqmGachaRatePopup: no equipment draw for boss stage " + std::to_string(_currentLevel));
    return;
  }
  RarityRates::ShowRates({greyRate.Get(), blueRate.Get(), purpleRate.Get(), goldRate.Get()}, _rateDictionary);
}
