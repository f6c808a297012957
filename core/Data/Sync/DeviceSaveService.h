#pragma once
#include <string>

#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "core/Data/Records/SavedCopy.h"
#include "core/Data/Sync/SaveFile.h"
#include "core/Utilities/Json/JsonService.h"
#include "engine/device/File.h"

// Writes record T to its device file, encrypted, only when a save is flagged and a saved field changed since the
// last write. The fields last written are kept (a comparison is much cheaper than serialising the record every
// second) and taken only once the write has succeeded, so a failed write is tried again by the next flagged save
// even when nothing changed since.
template <class T>
class DeviceSaveService {
 public:
  std::string CollectionName;
  std::string PlayerId;
  bool IsNeedSave = false;

  // Throws what the cipher or the file write throws; the flag then stays set.
  void Save(T& data) {
    if (!IsNeedSave) return;
    if (written.Matches(data)) {
      IsNeedSave = false;
      return;
    }
    SaveToDevice(JsonService::Instance().Serialize(data));
    written.Take(data);
    IsNeedSave = false;
    data.PublishChangeData();
  }

  // A temporary file renamed over the old one, so a crash mid-write never leaves a torn file; creates "Save".
  void SaveToDevice(const std::string& data) {
    engine::File::WriteAllTextAtomic(SaveFilePath<T>(), RijndaelCryptoAlgorithm::Encrypt(data));
  }

 private:
  SavedCopy<T> written;  // the saved fields as this writer last wrote them
};
