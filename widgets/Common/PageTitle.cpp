/*
 * Localizes the title key before posting, so receivers of the notification get text ready to show
 * and need no lookup.
 */
#include "widgets/Common/PageTitle.h"

#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"

void PostPageTitle(std::string_view titleKey) {
  NotificationCenter::Instance().Post(
      NT::UpdateTitleUI, Hashtable{{HashTableData::TitleText, LocalizationUtils::GetGeneralLocalized(titleKey)}});
}
