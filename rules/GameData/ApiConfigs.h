#pragma once
#include <string>

#include "rules/GameData/BaseConfig.h"

// Endpoints of the utility (server time) server. The shared secret is not part of the asset: the manager fills
// it from the settings after loading.
struct ApiUtilsConfigItem {
  std::string apiHost;
  int apiPort = 0;
  int apiVersion = 0;
  std::string apiSecretKey;

  static ApiUtilsConfigItem Read(const TableReader& r) {
    return {r.String("apiHost"), r.Int("apiPort"), r.Int("apiVersion"), {}};
  }
};

struct ApiGiftCodeConfigItem {
  std::string apiHost;
  int apiPort = 0;
  int apiVersion = 0;
  int gameId = 0;
  std::string apiSecretKey;

  static ApiGiftCodeConfigItem Read(const TableReader& r) {
    return {r.String("apiHost"), r.Int("apiPort"), r.Int("apiVersion"), r.Int("gameId"), {}};
  }
};

// Every row is one endpoint; the server-time request contacts all of them.
class ApiUtilsConfig : public BaseConfig<ApiUtilsConfigItem> {
 public:
  static constexpr const char* AssetKey = "Runtime.Config.ApiUtilsConfig";
  static constexpr const char* SecretSetting = "apiUtilsSecretKey";
  void SetSecretKey(const std::string& secret) {
    for (auto& row : items) row.apiSecretKey = secret;
  }
};

// Only the first row is used, by the gift-code client.
class ApiGiftCodeConfig : public BaseConfig<ApiGiftCodeConfigItem> {
 public:
  static constexpr const char* AssetKey = "Runtime.Config.ApiGiftCodeConfig";
  static constexpr const char* SecretSetting = "apiGiftCodeSecretKey";
  void SetSecretKey(const std::string& secret) {
    for (auto& row : items) row.apiSecretKey = secret;
  }
};
