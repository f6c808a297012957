#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "core/Data/Sync/SaveFile.h"
#include "core/Utilities/Json/JsonService.h"
#include "engine/core/Debug.h"
#include "engine/device/File.h"

// Reads record T from its device file. A file that does not decrypt is read as plain JSON (an unencrypted save
// still loads, and is encrypted by the next save). A file that yields no record is moved aside as a numbered
// .corrupt copy, never deleted, before the caller writes a new player over its place.
template <class T>
class DeviceLoadService {
 public:
  std::string CollectionName;
  std::string PlayerId;

  // None for a missing or empty file and for text that is not a record (logged). Throws when an existing file
  // cannot be read or moved aside.
  std::unique_ptr<T> Load() {
    std::string text = LoadFromDevice();
    if (text.empty()) return nullptr;
    try {
      return std::make_unique<T>(JsonService::Instance().Deserialize<T>(text));
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
      auto kept = engine::File::KeepCorruptCopy(SaveFilePath<T>());
      engine::Debug::LogWarning("Unreadable save kept as " + kept.string());
      return nullptr;
    }
  }

  // The decrypted text; the raw file text when it does not decrypt; empty when there is no file, in which case
  // the "Save" folder is created.
  std::string LoadFromDevice() {
    std::filesystem::path path = SaveFilePath<T>();
    auto raw = engine::File::ReadAllText(path);
    if (!raw) {
      std::filesystem::create_directories(path.parent_path());
      return {};
    }
    try {
      return RijndaelCryptoAlgorithm::Decrypt(*raw);
    } catch (const DecryptionError&) {
      return *raw;
    }
  }
};
