/*
 * Loads the level rows one skill type at a time, passing the component's destroy token along with
 * each request.
 */
#include "home/Scenes/HomeScene/Tabs/SkillTab.h"

#include "engine/core/EnumNames.h"

engine::Task<void> SkillTab::InitSkillItemsConfig() {
  auto token = GetCancellationTokenOnDestroy();
  for (const auto& [type, name] : engine::EnumNames<SkillType>::values) {
    auto rows = co_await ConfigDataManager::Instance()->GetSkillDataConfigItems(type, token);
    _skillConfigItemsDictionary.TryAdd(type, rows);
  }
}
