/*
 * Loads the two player records into Player at start-up and writes them back to the device and the
 * cloud. Initialize creates the services, loads both records, then starts the backend sign-in and
 * the autosave loop without waiting for either. Device saves from the loop, the pause listener and
 * the quit listener all go through ForceSaveGameData, which tries both records and remembers
 * failures in unsaved. The coroutines take the component's destroy token, so their waits end with
 * the manager.
 */
#include "core/Data/DataPersistenceManager.h"

#include <cstdint>
#include <limits>

#include "core/Data/Player.h"
#include "core/Services/OnlineServices.h"
#include "core/Utilities/PlayerSettings.h"
#include "core/Utilities/Singleton/TypeName.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/tasks/Tasks.h"

namespace {

// The handle sits in a function-local static, so it is constructed on first use.
engine::Handle<DataPersistenceManager>& Stored() {
  static engine::Handle<DataPersistenceManager> instance;
  return instance;
}

// Sessions 2, 3, 5, 7 and 10 are reported; a LoginCount of 4 or 11 sends nothing.
bool IsSessionMilestone(int loginCount) {
  return loginCount == 2 || loginCount == 3 || loginCount == 5 || loginCount == 7 || loginCount == 10;
}

// Sound and language switches live in the main record; the shared services read them through this.
void RegisterPlayerSettings() {
  // The lambda looks the record up on each call and returns pointers into it, so a caller must
  // fetch them again after the record is replaced.
  PlayerSettings::Register([]() -> std::optional<PlayerSettings::Fields> {
    auto& user = Player::Instance().userInfo;
    if (!user) return std::nullopt;
    return PlayerSettings::Fields{&user->IsMusicOn, &user->IsSoundEffectsOn, &user->SelectedLanguage};
  });
}

// Saves one record; what it could not write stays in unsaved under the record's name until a save succeeds.
template <class T>
void SaveRecord(T* record, PlayerSaveLoadService<T>* service, engine::OrderedMap<std::string, std::string>& unsaved,
                std::exception_ptr& firstError) {
  if (!record || !service) return;
  try {
    service->FlagToSave();
    service->SaveToDevice(*record);
    unsaved.Remove(TypeName<T>());
  } catch (const std::exception& e) {
    unsaved.Set(TypeName<T>(), e.what());
    // Only the first failure is kept for rethrowing; a later one is still listed in unsaved.
    // Catching here is what lets the caller go on to the next record.
    if (!firstError) firstError = std::current_exception();
  }
}

}  // namespace

DataPersistenceManager* DataPersistenceManager::Instance() { return Stored().Get(); }

void DataPersistenceManager::Awake() {
  if (Stored()) {
    engine::Debug::Log("Found more than one Data Persistence Manager in the scene. Destroying the newest one.");
    engine::Destroy(gameObject());
    // Returning here keeps a duplicate from taking over the handle or registering listeners.
    return;
  }
  Stored() = this;
  gameObject()->keepAcrossScreens = true;
  auto& app = engine::Application::Current();
  pauseListener = app.AddPauseListener([this](bool paused) {
    // Once quitting has begun, a pause event no longer saves, because the quit listener does its
    // own save.
    if (paused && !_isQuit) ForceSaveGameData();
  });
  quitListener = app.AddQuitListener([this] {
    _isQuit = true;
    ForceSaveGameData();
  });
}

void DataPersistenceManager::OnDestroy() {
  // A duplicate destroyed by Awake never registered listeners, so it has nothing to remove. For
  // the real manager the removal matters: both listeners capture this.
  if (Stored().Get() != this) return;
  auto& app = engine::Application::Current();
  app.RemovePauseListener(pauseListener);
  app.RemoveQuitListener(quitListener);
}

engine::Task<void> DataPersistenceManager::Initialize() {
  auto token = GetCancellationTokenOnDestroy();
  engine::Debug::Log("DataPersistence Init");
  // The services must exist before LoadAllGameData, which dereferences them.
  AddDataInterface();
  LoadAllGameData();
  RegisterPlayerSettings();
  InitManager().Forget();
  // The loop of the first start-up keeps running after a cloud load; a second one would count online time twice.
  if (!autosaveRunning) IncOnlineTimeAndAutoSave().Forget();
  co_await engine::NextFrame(token);
}

void DataPersistenceManager::AddDataInterface() {
  _userInfoService = std::make_shared<PlayerSaveLoadService<UserInfo>>(UserInfoCollection);
  _userInfoEventService = std::make_shared<PlayerSaveLoadService<UserInfoEvent>>(UserInfoEventCollection);
}

// Both loads come first because the three calls after them reach the records through Player, whose
// accessors throw while a record is null.
void DataPersistenceManager::LoadAllGameData() {
  LoadGameData();
  LoadGameDataEvent();
  Player::FillPlayerIdFromUserInfo();
  Player::Instance().CheckResetDaily();
  Player::Instance().StartNewSession();
}

void DataPersistenceManager::LoadGameData() {
  _userInfoService->LoadFromDevice();
  Player::Instance().userInfo = GetDataFromDevice(*_userInfoService);
}

void DataPersistenceManager::LoadGameDataEvent() {
  _userInfoEventService->LoadFromDevice();
  Player::Instance().userInfoEvent = GetDataFromDevice(*_userInfoEventService);
}

// Expects LoadFromDevice to have run on the service. A loaded record is validated before it is
// handed out; without one, a new player's record is initialised and written to the device at once.
template <class T>
std::unique_ptr<T> DataPersistenceManager::GetDataFromDevice(PlayerSaveLoadService<T>& service) {
  if (auto record = service.LoadResult.TakeSnapshot()) {
    record->ValidateLoadedRecord();
    return record;
  }
  auto record = std::make_unique<T>();
  record->InitNewPlayer();
  service.FlagToSave();
  service.SaveToDevice(*record);
  return record;
}

engine::Task<void> DataPersistenceManager::InitManager() {
  auto token = GetCancellationTokenOnDestroy();
  co_await engine::WithCancellation(OnlineServices::Current().InitAsync(), token);
  // Not awaited, so sign-in starts without waiting for the fetch to finish.
  OnlineServices::Current().FetchData().Forget();
  FirebaseSignInResult result = co_await engine::WithCancellation(OnlineServices::Current().LoginGuest(), token);
  LoginStartTracking();
  // The record is looked up after the awaits, since a reference taken before them could dangle if
  // the record was replaced meanwhile.
  UserInfo& user = Player::CurrentUser();
  // The guest id is filled in once; a later sign-in does not overwrite it, and an empty result is
  // ignored.
  if (user.GuestPlayerId.empty() && !result.PlayerId.empty()) user.GuestPlayerId = result.PlayerId;
}

void DataPersistenceManager::LoginStartTracking() {
  UserInfo& user = Player::CurrentUser();
  // Counters stop at their largest value rather than wrap.
  if (user.LoginCount < std::numeric_limits<int>::max()) user.LoginCount += 1;
  if (IsSessionMilestone(user.LoginCount)) OnlineServices::Current().TrackSessionStart(user.LoginCount);
}

engine::Task<void> DataPersistenceManager::IncOnlineTimeAndAutoSave() {
  autosaveRunning = true;
  auto token = GetCancellationTokenOnDestroy();
  int countTime = 0;
  while (true) {
    co_await engine::Delay(1000, engine::DelayType::Real, token);
    // A failing tick is logged; the next one tries again.
    try {
      // One tick is about a second. Time is credited in lots of five, and countTime is cleared
      // only after crediting: if CurrentUser throws at 5, the next tick credits 6.
      countTime += 1;
      if (countTime > 4) {
        UserInfo& user = Player::CurrentUser();
        std::int64_t& online = user.Tracking.OnlineTime;
        // Comparing against the maximum minus countTime avoids overflowing the sum. With countTime
        // 5 and a total 3 below the maximum, the test holds and the total becomes the maximum.
        online = online > std::numeric_limits<std::int64_t>::max() - countTime
                     ? std::numeric_limits<std::int64_t>::max()
                     : online + countTime;
        countTime = 0;
        user.ProcessData();
      }
      // Runs on every tick, not just the fifth, and after ProcessData, so what that changes in the
      // record is covered by the same save.
      ForceSaveGameData();
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
    }
  }
}

void DataPersistenceManager::ForceSaveGameData() {
  auto& player = Player::Instance();
  std::exception_ptr firstError;
  SaveRecord(player.userInfo.get(), _userInfoService.get(), unsaved, firstError);
  SaveRecord(player.userInfoEvent.get(), _userInfoEventService.get(), unsaved, firstError);
  // Rethrown only after both records were tried. The autosave loop logs it; other callers receive
  // the exception.
  if (firstError) std::rethrow_exception(firstError);
}

std::vector<std::string> DataPersistenceManager::UnsavedRecords() const {
  std::vector<std::string> out;
  for (const auto& [record, reason] : unsaved) out.push_back(record + ": " + reason);
  return out;
}

engine::Task<bool> DataPersistenceManager::ForceSaveGameDataToFirestore() {
  auto token = GetCancellationTokenOnDestroy();
  auto& player = Player::Instance();
  // The event record as it is now: a cloud load may replace the held one while the main record is written.
  std::unique_ptr<UserInfoEvent> eventRecord;
  if (player.userInfoEvent) eventRecord = std::make_unique<UserInfoEvent>(*player.userInfoEvent);
  // The local shared_ptr copies keep the services alive across the awaits even if AddDataInterface
  // replaces the members.
  auto userService = _userInfoService;
  auto eventService = _userInfoEventService;
  bool result = true;
  if (player.userInfo && userService) {
    userService->FlagToSave();
    result = co_await engine::WithCancellation(userService->SaveToFirebase(*player.userInfo), token);
  }
  if (eventRecord && eventService) {
    eventService->FlagToSave();
    bool eventResult = co_await engine::WithCancellation(eventService->SaveToFirebase(*eventRecord), token);
    // The event write has already been awaited here, so a failed main write does not skip it; it
    // only makes the combined result false.
    result = eventResult && result;
  }
  co_return result;
}
