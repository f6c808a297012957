/*
 * Lists the summed rune bonuses in one text. ShowPopup stores the callbacks, fetches the bonuses
 * and calls LoadPopup, which only formats what was fetched; calling LoadPopup alone therefore
 * shows the values of the last showing.
 */
#include "popups/Rune/RuneTotalBoostPopup.h"

#include "core/UI/WidgetBuild.h"
#include "popups/Rune/RateWidgets.h"
#include "rules/Stat/StatHelper.h"
#include "widgets/Common/StatBoostText.h"

RuneTotalBoostPopup* RuneTotalBoostPopup::Build(engine::Transform* parent) {
  auto* popup = AddWidget<RuneTotalBoostPopup>(parent, "RuneTotalBoostPopup");
  popup->gameObject()->SetActive(false);
  engine::Transform* t = popup->transform();
  popup->statInfo = AddWidget<engine::Text>(t, "StatInfo");
  popup->notifyObject = AddWidget<engine::RectTransform>(t, "NotifyObject")->gameObject();
  popup->closeButton = AddButton(t, "CloseButton");
  return popup;
}

void RuneTotalBoostPopup::ShowPopup(std::function<void()> onActive, std::function<void()> onClose) {
  this->onActive = std::move(onActive);
  this->onClose = std::move(onClose);
  // The assignment copies the dictionary into the member, so LoadPopup does not depend on the
  // helper's result staying alive.
  bonusStats = *StatHelper::GetBonusStatFromRune();
  LoadPopup();
}

void RuneTotalBoostPopup::LoadPopup() {
  ShowablePopup::LoadPopup();
  StatBoostText::Show(StatBoostText::Lines(bonusStats, &StatBoostText::Factor), *statInfo, notifyObject.Get());
}
