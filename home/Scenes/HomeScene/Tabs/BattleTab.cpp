/*
 * Posts the localized battle title with UpdateTitleUI on each reload; a listener finds the text in
 * the Hashtable under HashTableData::TitleText.
 */
#include "home/Scenes/HomeScene/Tabs/BattleTab.h"

#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"

void BattleTab::ReloadUI() {
  NotificationCenter::Instance().Post(
      NT::UpdateTitleUI,
      Hashtable{{HashTableData::TitleText, LocalizationUtils::GetGeneralLocalized("battle_tab_title")}});
}
