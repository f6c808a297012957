#pragma once
#include <optional>
#include <string>

#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "core/Data/Sync/SaveFile.h"
#include "core/Utilities/Hash/HashService.h"
#include "core/Utilities/Json/JsonService.h"
#include "engine/device/File.h"

// Writes record T to its device file, encrypted, only when a save is flagged and the JSON text changed since the
// last write. The digest is remembered only once the write has succeeded, so a failed write is tried again by the
// next flagged save even when the text stays the same.
template <class T>
class DeviceSaveService {
 public:
  std::string CollectionName;
  std::string PlayerId;
  bool IsNeedSave = false;
  std::optional<std::string> Hash;  // digest of the text last written by this writer

  // Throws what the cipher or the file write throws; the flag then stays set.
  void Save(T& data) {
    if (!IsNeedSave) return;
    std::string text = JsonService::Instance().Serialize(data);
    std::string digest = HashService::Instance().Hash(text);
    if (Hash == digest) {
      IsNeedSave = false;
      return;
    }
    SaveToDevice(text);
    Hash = std::move(digest);
    IsNeedSave = false;
    data.PublishChangeData();
  }

  // A temporary file renamed over the old one, so a crash mid-write never leaves a torn file; creates "Save".
  void SaveToDevice(const std::string& data) {
    engine::File::WriteAllTextAtomic(SaveFilePath<T>(), RijndaelCryptoAlgorithm::Encrypt(data));
  }
};
