#pragma once
#include <string>

#include "core/Data/Records/CloudDocument.h"
#include "core/Data/Sync/TaskResult.h"
#include "core/Services/OnlineServices.h"

// Writes record T as the whole cloud document CollectionName/PlayerId when a save is flagged.
template <class T>
class FirestoreSaveService {
 public:
  std::string CollectionName;
  std::string PlayerId;
  bool IsNeedSave = false;

  // The record is converted before this returns, so later changes do not reach the pending write. A conversion
  // error or a backend that has not started throws here.
  engine::Task<bool> Save(const T& data) {
    if (!IsNeedSave) return TaskFromResult(true);
    IsNeedSave = false;
    return SaveInternal(data);
  }

  engine::Task<bool> SaveInternal(const T& data) {
    if (PlayerId.empty()) return TaskFromResult(false);
    return OnlineServices::Current().SaveDocument(CollectionName, PlayerId, ToCloudDocument(data));
  }
};
