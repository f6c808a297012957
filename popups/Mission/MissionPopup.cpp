/*
 * Keeps two rows per slot, one for a mission on offer and one for a mission under way or ended,
 * and shows at most one of them. Each redraw first lets MissionRules::FillBoard repair and refill
 * the saved slots, then picks the row by the record's status and fills it through Init. The rows
 * report back by posting UpdateMissionPopup, which runs the same redraw.
 */
#include "popups/Mission/MissionPopup.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "popups/Mission/MissionRules.h"
#include "rules/Common/BadgeRules.h"
#include "rules/GameData/ConfigDataManager.h"

engine::Controller* MissionPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<MissionPopup>();
  engine::Transform* missions = AddWidget<engine::RectTransform>(root.transform(), "Missions")->transform();
  // Both vectors grow together, so index i means the same slot in each.
  for (int i = 0; i < Slots; ++i) {
    popup->missionItems.emplace_back(MissionItem::Build(missions, "MissionItem" + std::to_string(i)));
    popup->missionItemActive.emplace_back(MissionItemActive::Build(missions, "MissionItemActive" + std::to_string(i)));
  }
  popup->closeButton = AddButton(root.transform(), "CloseButton");
  return popup;
}

void MissionPopup::OnCreated() {
  NotificationCenter::Instance().Add(NT::UpdateMissionPopup, this, &MissionPopup::UpdateMissionItems);
}

void MissionPopup::OnDestroy() {
  NotificationCenter::Instance().Remove(NT::UpdateMissionPopup, this, &MissionPopup::UpdateMissionItems);
}

void MissionPopup::OnShow() { UpdateMissionItems(); }

void MissionPopup::UpdateMissionItems() {
  UserInfo& user = Player::CurrentUser();
  PostBadgeFlag(BadgeType::Mission, false);
  user.AddClickedTabSession(BadgeType::Mission);
  user.UpdateHeroNotify();

  const int slots = static_cast<int>(missionItems.size());
  // Must precede the loop: it deals missions into slots without a record, which the loop would
  // otherwise leave blank.
  MissionRules::FillBoard(user, slots);
  const ConfigDataManager& configs = *ConfigDataManager::Instance();
  for (int i = 0; i < slots; ++i) {
    MissionItem* item = missionItems[static_cast<std::size_t>(i)].Get();
    MissionItemActive* active = missionItemActive[static_cast<std::size_t>(i)].Get();
    // Both rows are hidden first, so a slot whose mission changed state does not keep its old row,
    // and a claimed slot shows nothing.
    item->gameObject()->SetActive(false);
    active->gameObject()->SetActive(false);
    const MissionPlayer* record = user.MissionsPlayer.Find(i);
    if (!record || record->status == MissionStatus::Claimed) continue;
    const MissionInfo info = configs.GetMissionInfo(record->difficult);
    const int nameId = configs.GetMissionNameData(record->nameId).nameId;
    if (record->status == MissionStatus::Available) {
      item->gameObject()->SetActive(true);
      // Slots are handled in rising order, so each shown row lands behind those of lower slots,
      // whichever of the two kinds it is.
      item->transform()->SetSiblingIndex(i);
      item->Init(i, info, nameId);
    } else {
      active->gameObject()->SetActive(true);
      active->transform()->SetSiblingIndex(i);
      active->Init(i, info, nameId);
    }
  }
}
