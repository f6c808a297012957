#pragma once
#include <functional>
#include <map>
#include <string>

#include "rules/GameData/ShopConfig.h"

// What each store product gives, built from the shop table: every kind of pack, offer and bundle the store sells.
// A grant changes the player's record and posts the events that announce the change; the screens that sold it only
// close, fly and relabel. Without a screen waiting (a purchase handed over at start-up or approved later) the
// balances post their change instead of leaving it to a fly-in.
class IAPGrantRegistry {
 public:
  enum class Kind { ResourcePack, RemoveAds, CallerShown };
  using Grant = std::function<void(bool callerWaiting)>;

  static IAPGrantRegistry FromShop(const ShopConfig& shop);

  bool Has(const std::string& productId) const { return grants.contains(productId); }
  // Runs the product's grant; false for a product the shop table does not sell.
  bool GrantProduct(const std::string& productId, bool callerWaiting) const;
  // Only a resource-pack or remove-ads grant: a gift code names one of those packs.
  bool GrantPack(const std::string& productId) const;

 private:
  struct Entry {
    Kind kind;
    Grant grant;
  };
  void Add(const std::string& productId, Kind kind, Grant grant);

  std::map<std::string, Entry> grants;  // product ids are unique across the table (checked at load)
};
