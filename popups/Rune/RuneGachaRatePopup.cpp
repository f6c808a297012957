/*
 * Draws the chance of four rarities at one draw level and lets two buttons step through the
 * levels. ShowPopup prepares the table once, picks the starting level and calls LoadPopup; Browse
 * moves the level and calls LoadPopup again, so all drawing goes through that one method. The
 * current level is the state they share, and the table has to be filled before rates can appear.
 */
#include "popups/Rune/RuneGachaRatePopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "popups/Rune/RarityRates.h"
#include "popups/Rune/RateWidgets.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Rune/RuneHelper.h"

RuneGachaRatePopup* RuneGachaRatePopup::Build(engine::Transform* parent) {
  auto* popup = AddWidget<RuneGachaRatePopup>(parent, "RuneGachaRatePopup");
  popup->gameObject()->SetActive(false);
  engine::Transform* t = popup->transform();
  popup->previousButton = AddButton(t, "PreviousButton");
  popup->nextButton = AddButton(t, "NextButton");
  RateWidgets::AddRates(*popup, t);
  popup->closeButton = AddButton(t, "CloseButton");
  return popup;
}

void RuneGachaRatePopup::Awake() {
  ShowablePopup::Awake();
  previousButton->onClick.AddListener([this] { Browse(-1); }, this);
  nextButton->onClick.AddListener([this] { Browse(1); }, this);
}

void RuneGachaRatePopup::ShowPopup(std::function<void()> onActive, std::function<void()> onClose) {
  this->onActive = std::move(onActive);
  this->onClose = std::move(onClose);
  // The flag marks the work as done, so later showings reuse both the table and _maxLevel.
  if (!_rateBuilt) {
    const RuneDataConfig& runes = DesignTableOf<RuneDataConfig>();
    _rateDictionary = runes.GetGachaRateConfig();
    _maxLevel = static_cast<int>(runes.GachaList.size());
    _rateBuilt = true;
  }
  // Read at every showing, so a level left over from browsing is dropped.
  _currentLevel = RuneHelper::GetLevelGacha(Player::CurrentUser().numberGachaRune);
  LoadPopup();
}

void RuneGachaRatePopup::LoadPopup() {
  ShowablePopup::LoadPopup();
  // These two switches keep Browse in range, since it does not clamp: with _maxLevel 5, level 1
  // hides the previous button and level 5 hides the next one.
  previousButton->gameObject()->SetActive(_currentLevel > 1);
  nextButton->gameObject()->SetActive(_currentLevel < _maxLevel);
  RarityRates::ShowLabels({greyText.Get(), blueText.Get(), purpleText.Get(), goldText.Get()});
  levelText->text = LocalizationUtils::GetGeneralLocalized("level", _currentLevel);
  // A level without an entry leaves the rate texts as they were.
  if (const auto* weights = _rateDictionary.Find(_currentLevel))
    RarityRates::ShowRates({greyRate.Get(), blueRate.Get(), purpleRate.Get(), goldRate.Get()}, *weights);
}

void RuneGachaRatePopup::Browse(int step) {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  _currentLevel += step;
  LoadPopup();
}
