#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "core/Data/Sync/SaveFile.h"
#include "core/Utilities/Json/JsonService.h"
#include "engine/core/Debug.h"
#include "engine/device/File.h"

// Reads record T from its device file. A file that does not decrypt is read as plain JSON (an unencrypted save
// still loads, and is encrypted by the next save). The record is read member by member: a member of the wrong kind
// keeps its default and is logged. A file that is not a record at all is moved aside as a numbered .corrupt copy,
// never deleted, before the caller writes a new player over its place.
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
      MemberRepairs repairs;
      auto record = std::make_unique<T>(JsonService::Instance().Deserialize<T>(text));
      for (const std::string& note : repairs.Notes())
        engine::Debug::LogWarning("[Data] " + SaveFilePath<T>().filename().string() + " " + note +
                                  "; it keeps its default");
      return record;
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
      KeepAside(SaveFilePath<T>());
      return nullptr;
    }
  }

  // The decrypted text; the raw file text when it does not decrypt; empty when there is no file, in which case
  // the "Save" folder is created. Anything but a file in the save's place (a folder, a FIFO) is moved aside like
  // an unreadable save; throws when it cannot be.
  std::string LoadFromDevice() {
    std::filesystem::path path = SaveFilePath<T>();
    std::optional<std::string> raw;
    try {
      raw = engine::File::ReadAllText(path);
    } catch (const engine::NotAFileError& e) {
      engine::Debug::LogWarning(e.what());
      KeepAside(path);
    }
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

 private:
  static void KeepAside(const std::filesystem::path& path) {
    auto kept = engine::File::KeepCorruptCopy(path);
    engine::Debug::LogWarning("Unreadable save kept as " + kept.string());
  }
};
