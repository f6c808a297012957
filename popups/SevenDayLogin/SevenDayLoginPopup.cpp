/*
 * Builds the calendar's rows and refills them from the player's counters. LoadData runs on showing
 * and, while the popup is shown, at each login-UI notification, which the rows post after a claim
 * and at midnight.
 */
#include "popups/SevenDayLogin/SevenDayLoginPopup.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "rules/GameData/DesignTableOf.h"

engine::Controller* SevenDayLoginPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<SevenDayLoginPopup>();
  for (int i = 0; i < Days; ++i)
    popup->dayItems[static_cast<std::size_t>(i)] =
        SevenDayLoginItem::Build(root.transform(), "Day" + std::to_string(i + 1));
  popup->closeButton = AddButton(root.transform(), "CloseButton");
  return popup;
}

void SevenDayLoginPopup::OnShow() {
  NotificationCenter::Instance().Add(NT::UpdateSevenDayLoginUI, this, &SevenDayLoginPopup::LoadData);
  LoadData();
}

void SevenDayLoginPopup::OnHide() {
  NotificationCenter::Instance().Remove(NT::UpdateSevenDayLoginUI, this, &SevenDayLoginPopup::LoadData);
}

void SevenDayLoginPopup::LoadData() {
  const UserInfo& user = Player::CurrentUser();
  const bool takenToday = !user.SeventDayLoginHasNotify();
  // SeventDayLoginGetDay names the next day to claim, so once today's is taken the current day is
  // one less. With two rewards taken, the last one today, it gives 3 - 1 = 2; after midnight it
  // gives 3, and row 3 opens.
  const int curDay = user.SeventDayLoginGetDay() - (takenToday ? 1 : 0);
  const auto& rewards = DesignTableOf<SevenDayLoginConfig>().GetData().rewardDatas;
  // Stops at the shorter of the two lists, so a table of another length never reads past either.
  for (std::size_t i = 0; i < rewards.size() && i < dayItems.size(); ++i)
    if (dayItems[i]) dayItems[i]->Init(rewards[i], curDay, takenToday, this);
}
