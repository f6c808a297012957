#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Data/Sync/PlayerSaveLoadService.h"
#include "core/Data/UserInfo.h"
#include "core/Data/UserInfoEvent.h"
#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "engine/device/Listeners.h"
#include "engine/tasks/Task.h"

// Owns the saving and loading of the two player records for the whole run: the start-up load (or a new player),
// the backend start-up with guest sign-in, the autosave loop, the saves on pause and quit, and the cloud save and
// load of the account popup. One per run, kept across screens.
class DataPersistenceManager : public engine::Component {
 public:
  static constexpr const char* UserInfoCollection = "player_info";
  static constexpr const char* UserInfoEventCollection = "player_info_event";

  // The first manager created; null before it and after it is destroyed.
  static DataPersistenceManager* Instance();

  // Loads or creates both records, starts the backend start-up and (once per run) the autosave loop, and ends
  // one frame later.
  engine::Task<void> Initialize();
  // Saves both records to their device files when their text changed. A failure of either record is thrown after
  // the other one was saved.
  void ForceSaveGameData();
  // One line per record whose last device save failed: the record, the file and the reason. Empty when every
  // record's last save was written.
  std::vector<std::string> UnsavedRecords() const;
  // True when both cloud writes succeeded.
  engine::Task<bool> ForceSaveGameDataToFirestore();
  // Replaces each record whose cloud copy is valid; nothing is replaced when either document does not convert.
  // True when the main record was replaced: an event record alone does not bring the player's progress back.
  engine::Task<bool> LoadGameDataToFirestore();

  void AddDataInterface();
  void LoadAllGameData();
  void LoadGameData();
  void LoadGameDataEvent();
  template <class T>
  std::unique_ptr<T> GetDataFromDevice(PlayerSaveLoadService<T>& service);
  engine::Task<void> InitManager();
  void LoginStartTracking();
  engine::Task<void> IncOnlineTimeAndAutoSave();

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  bool _isQuit = false;
  bool autosaveRunning = false;
  std::shared_ptr<PlayerSaveLoadService<UserInfo>> _userInfoService;
  std::shared_ptr<PlayerSaveLoadService<UserInfoEvent>> _userInfoEventService;
  engine::ListenerId pauseListener = 0;
  engine::ListenerId quitListener = 0;
  engine::OrderedMap<std::string, std::string> unsaved;  // by record type name
};
