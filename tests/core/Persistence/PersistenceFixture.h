/*
 * Gives each persistence test its own data folder, a log capture and a known cipher key, and drops
 * the key afterwards.
 */
#pragma once
#include <gtest/gtest.h>

#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "fixtures/TempDir.h"

// An engine whose persistent data folder is a fresh temp folder, and a known save cipher key.
class PersistenceTest : public ::testing::Test {
 protected:
  static constexpr const char* Key = "YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=";
  static constexpr const char* Iv = "AAECAwQFBgcICQoLDA0ODw==";

  PersistenceTest() {
    engine::Application::Current().persistentDataPath = dir.Path().string();
    RijndaelCryptoAlgorithm::SetKey(Key, Iv);
  }
  ~PersistenceTest() override { RijndaelCryptoAlgorithm::ResetKey(); }

  std::string SaveText(const std::string& type) const { return dir.Read("Save/" + type + ".kx"); }
  bool SaveExists(const std::string& type) const { return std::filesystem::exists(dir / ("Save/" + type + ".kx")); }

  // Members are built in this order before the constructor body runs, so the folder exists when
  // its path is handed to the application.
  engine::Engine engine;
  fixtures::TempDir dir;
  engine::LogCapture log;
};
