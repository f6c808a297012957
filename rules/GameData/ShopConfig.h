#pragma once
#include <string>
#include <vector>

#include "core/Data/ResourceData.h"
#include "rules/GameData/BaseConfig.h"

// Fields every pack row carries; products are matched by androidPackId.
struct BasePackIAP {
  std::string androidPackId;
  std::string iosPackId;
  float priceInUsd = 0;

  const std::string& GetStorePackageId() const { return androidPackId; }

 protected:
  void ReadBase(const TableReader& r);
};

struct ResourcePackIAP : BasePackIAP {
  int id = 0;
  ResourceData rewardResource;
  // > 0: obtained by watching this many ads a day instead of paying.
  int freeAdsNumber = 0;

  bool IsAdsPack() const { return freeAdsNumber > 0; }
  static ResourcePackIAP Read(const TableReader& r);
};

struct GameSpeedPackIAP : BasePackIAP {
  int timeToWatchAds = 0;
  static GameSpeedPackIAP Read(const TableReader& r);
};

struct GameSkipAdsIAP : BasePackIAP {
  // Days added to the ad-free period.
  int timeActive = 0;
  static GameSkipAdsIAP Read(const TableReader& r);
};

struct RemoveADsIAP : BasePackIAP {
  // The player age (1 to 6) the pack is offered for.
  int age = 0;
  std::vector<ResourceData> rewards;
  static RemoveADsIAP Read(const TableReader& r);
};

struct MonsterEventPackIAP : BasePackIAP {
  int id = 0;
  ResourceData rewardResource;
  float bonusMonsterCoinGained = 0;
  float bonusMonsterFoodGained = 0;
  static MonsterEventPackIAP Read(const TableReader& r);
};

struct FlashSalePackIAP : BasePackIAP {
  int id = 0;
  std::vector<int> runeId;
  std::vector<ResourceData> resourceData;
  // Seconds the offer stays open after it is triggered.
  int packDuration = 0;
  static FlashSalePackIAP Read(const TableReader& r);
};

struct FlashSalePremiumIAP : BasePackIAP {
  int id = 0;
  // The premium hero or skill granted.
  int rewardId = 0;
  int packDuration = 0;
  static FlashSalePremiumIAP Read(const TableReader& r);
};

class ShopConfig : public BaseConfig<ResourcePackIAP> {
 public:
  static constexpr const char* AssetKey = "GameData.ShopConfig";

  std::vector<GameSpeedPackIAP> gameSpeedPackIAP;
  std::vector<MonsterEventPackIAP> monsterEventPackIap;
  std::vector<FlashSalePackIAP> flashSalePackIAP;
  std::vector<FlashSalePremiumIAP> flashSalePremiumIAP;
  std::vector<GameSkipAdsIAP> gameSkipAdsIAP;
  std::vector<RemoveADsIAP> removeAdsIAPs;

  // Exact, case-sensitive product id matches; nullptr when no row carries the id.
  const ResourcePackIAP* GetResourcePack(const std::string& storeProductId) const;
  const RemoveADsIAP* GetRemoveAdsPack(const std::string& storeProductId) const;
  const GameSkipAdsIAP* GetSkipAdsPack(const std::string& storeProductId) const;
  const FlashSalePackIAP* GetFlashSalePack(const std::string& storeProductId) const;
  // Rows of the age clamped to 1..6, in table order.
  std::vector<const RemoveADsIAP*> GetRemoveAdsPacks(int currentAge) const;

 protected:
  void ReadMore(const TableReader& root) override;
};
