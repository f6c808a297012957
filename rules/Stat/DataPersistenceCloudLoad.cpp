#include <stdexcept>

#include "core/Data/DataPersistenceManager.h"
#include "core/Data/Player.h"
#include "engine/tasks/Tasks.h"
#include "rules/Stat/StatHelper.h"

// Lives with the stat rules: records taken from the cloud make the cached stat tables stale.
engine::Task<bool> DataPersistenceManager::LoadGameDataToFirestore() {
  auto token = GetCancellationTokenOnDestroy();
  auto userService = _userInfoService;
  auto eventService = _userInfoEventService;
  if (!userService || !eventService) throw std::logic_error("the persistence start-up has not run");
  co_await engine::WithCancellation(userService->Load(Player::CurrentUser().PlayerId()), token);
  co_await engine::WithCancellation(eventService->Load(Player::CurrentUser().PlayerId()), token);
  auto& player = Player::Instance();
  bool mainReplaced = false;
  bool eventReplaced = false;
  if (auto record = userService->LoadResult.TakeSnapshot(false)) {
    record->ValidateLoadedRecord();
    player.userInfo = std::move(record);
    mainReplaced = true;
  }
  if (auto record = eventService->LoadResult.TakeSnapshot(false)) {
    record->ValidateLoadedRecord();
    player.userInfoEvent = std::move(record);
    eventReplaced = true;
  }
  // Cached stat tables were computed from the records just replaced.
  if (mainReplaced || eventReplaced) StatHelper::ResetCache();
  co_return mainReplaced;
}
