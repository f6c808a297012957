#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/Data/Sync/DataLoadResult.h"
#include "core/Data/Sync/DeviceLoadService.h"
#include "core/Data/Sync/DeviceSaveService.h"
#include "core/Data/Sync/FirestoreLoadService.h"
#include "core/Data/Sync/FirestoreSaveService.h"

// The save and load services of one saved record type T (a PlayerBase): device writer and reader, cloud writer
// and reader, and the copies loaded last. Owned through a shared_ptr, so a pending cloud load keeps it alive.
template <class T>
class PlayerSaveLoadService : public std::enable_shared_from_this<PlayerSaveLoadService<T>> {
 public:
  explicit PlayerSaveLoadService(std::string collectionName)
      : LoadResult(collectionName), _collectionName(std::move(collectionName)) {
    FirestoreSaveService.CollectionName = _collectionName;
    DeviceSaveService.CollectionName = _collectionName;
    FirestoreLoadService.CollectionName = _collectionName;
    DeviceLoadService.CollectionName = _collectionName;
  }

  ::FirestoreSaveService<T> FirestoreSaveService;
  ::DeviceSaveService<T> DeviceSaveService;
  ::FirestoreLoadService<T> FirestoreLoadService;
  ::DeviceLoadService<T> DeviceLoadService;
  DataLoadResult<T> LoadResult;

  const std::optional<std::string>& PlayerID() const { return _playerId; }

  void Init(const std::string& playerId) {
    _playerId = playerId;
    FirestoreSaveService.PlayerId = playerId;
    DeviceSaveService.PlayerId = playerId;
    FirestoreLoadService.PlayerId = playerId;
    DeviceLoadService.PlayerId = playerId;
  }

  void FlagToSave() {
    DeviceSaveService.IsNeedSave = true;
    FirestoreSaveService.IsNeedSave = true;
  }

  void SaveToDevice(T& data) { DeviceSaveService.Save(data); }

  void LoadFromDevice() {
    if (auto record = DeviceLoadService.Load()) LoadResult.SnapshotFromDevice = std::move(record);
  }

  // The document id is the record's own bound account id; without one nothing is written and the answer is false.
  engine::Task<bool> SaveToFirebase(const T& data) {
    Init(data.BindingPlayerId.value_or(""));
    return FirestoreSaveService.Save(data);
  }

  // Drops both earlier copies and reads the cloud copy of playerId.
  engine::Task<void> Load(std::string playerId) {
    auto self = this->shared_from_this();
    Init(playerId);
    LoadResult = DataLoadResult<T>(_collectionName);
    co_await LoadFromFirestore();
  }

  // Keeps the cloud copy only when its "_id" is the id it was read under; otherwise the cloud copy is due a save.
  engine::Task<void> LoadFromFirestore() {
    auto self = this->shared_from_this();
    auto record = co_await FirestoreLoadService.Load();
    if (record && _playerId && !_playerId->empty() && record->BindingPlayerId == *_playerId) {
      LoadResult.SnapshotFromFirestore = std::move(record);
    } else {
      FirestoreSaveService.IsNeedSave = true;
    }
  }

 private:
  std::string _collectionName;
  std::optional<std::string> _playerId;
};
