/*
 * Follows store packs through the player record: their entries are created, ad claims are spent
 * and paid out, and event purchases are undone together with their stat bonuses. The cases run on
 * the shipped tables, so the pack ids and amounts below must match that data. Bonus checks also go
 * through StatHelper's cache, and the badge and icon checks go through StoreHelper.
 */
#include <gtest/gtest.h>

#include "RecordRulesSupport.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/content/ContentLoader.h"
#include "rules/Stat/StatHelper.h"
#include "rules/Store/StoreHelper.h"

using namespace rules_test;

namespace {

// Shipped packs: 4 is ad-funded (3 claims of 20 Gems), 201 and 202 are the event packs (201: coin bonus 0.1 and no
// food bonus; 202: 0.25 and 0.15), 700 the store hero pack.
constexpr int AdPack = 4;
constexpr int SmallEventPack = 201;
constexpr int BigEventPack = 202;

using PackEntries = std::vector<std::pair<int, StorePackData>>;

// Each call adds only the entries that are absent, so the three together can be repeated on a
// record that is already filled.
void CreateEntries(UserInfo& u) {
  u.InitAdsPackData();
  u.InitMonsterEvent();
  u.InitPremiumPack();
}

// Reads the combined bonus table and returns -1 when the stat has no entry, so a missing entry is
// not mistaken for a bonus of 0.
float IapBonusStat(StatType type) {
  const float* value = StatHelper::GetAllBonusStat()->Find(type);
  return value ? *value : -1;
}

}  // namespace

TEST(StorePacks, EntriesAreMadeOnceAndAClaimSpendsOneAndPaysWithoutACounterUpdate) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  CreateEntries(u);
  EXPECT_EQ(Entries(u.StorePackSaveData), (PackEntries{{AdPack, StorePackData(3, false)},
                                                       {SmallEventPack, StorePackData(0, false)},
                                                       {BigEventPack, StorePackData(0, false)},
                                                       {700, StorePackData(0, false)}}));
  // The counter must exist before the claim to see its posts. It stays at 0 although the Gem
  // balance rises to 20, so a counter on screen is not told of the payment by this event.
  PostCounter balanceEvents{std::string(NT::UpdateResource)};
  u.HandleAds(AdPack);
  EXPECT_EQ(u.StorePackSaveData.Find(AdPack)->adsCountRemain, 2);
  EXPECT_EQ(u.GetResource(ResourceID::Gem), 20);
  EXPECT_EQ(balanceEvents.count, 0);

  // A later visit keeps what the record holds.
  u.StorePackSaveData.Find(SmallEventPack)->isPurchased = true;
  CreateEntries(u);
  EXPECT_EQ(u.StorePackSaveData.size(), 4u);
  EXPECT_EQ(u.StorePackSaveData.Find(AdPack)->adsCountRemain, 2);
  EXPECT_TRUE(u.StorePackSaveData.Find(SmallEventPack)->isPurchased);

  // A reset restores the full number of claims, 3, whatever was left.
  u.ResetAdsPackData(AdPack);
  EXPECT_EQ(u.StorePackSaveData.Find(AdPack)->adsCountRemain, 3);
}

TEST(StorePacks, ClosingTheEventUnbuysThePacksAndTakesTheirBonusesBackOnce) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  u.InitMonsterEvent();
  // The flag and the bonuses are set separately. The coin bonus is larger than the pack's own 0.1,
  // so a remainder must survive and a reset that simply removed the entry would be noticed.
  u.StorePackSaveData.Find(SmallEventPack)->isPurchased = true;
  u.UpdateStatBonus(StatType::BonusMonsterCoinGained, 0.3f);
  u.UpdateStatBonus(StatType::BonusMonsterFoodGained, 0.5f);
  // Reading before the reset fills the cache, so a stale value would show up in the comparison
  // below.
  const float cached = IapBonusStat(StatType::BonusMonsterCoinGained);

  u.ResetMonsterEventPack();

  EXPECT_FALSE(u.StorePackSaveData.Find(SmallEventPack)->isPurchased);
  // The expected value is written as the same float subtraction, because the result can differ
  // from the literal 0.2f in its last bits.
  EXPECT_EQ(*u.IAPBonus.Find(StatType::BonusMonsterCoinGained), 0.3f - 0.1f);
  EXPECT_EQ(*u.IAPBonus.Find(StatType::BonusMonsterFoodGained), 0.5f);  // the pack has no food bonus
  // The stat cache was cleared: the bonus reads as a fresh computation does.
  const float afterReset = IapBonusStat(StatType::BonusMonsterCoinGained);
  EXPECT_NE(afterReset, cached);
  StatHelper::ResetCache();
  EXPECT_EQ(IapBonusStat(StatType::BonusMonsterCoinGained), afterReset);

  // The first call cleared the purchase flag, so a repeated close does not subtract the bonus
  // again.
  u.ResetMonsterEventPack();  // nothing bought any more
  EXPECT_EQ(*u.IAPBonus.Find(StatType::BonusMonsterCoinGained), 0.3f - 0.1f);

  // A bought pack whose bonus has no entry creates none.
  u.IAPBonus.Remove(StatType::BonusMonsterFoodGained);
  // Pack 202 takes 0.25 from the coin bonus, which may go below zero: 0.3 - 0.1 - 0.25 = -0.05.
  // Its food bonus of 0.15 has no entry to reduce and is skipped.
  u.StorePackSaveData.Find(BigEventPack)->isPurchased = true;
  u.ResetMonsterEventPack();
  EXPECT_FALSE(u.IAPBonus.Contains(StatType::BonusMonsterFoodGained));
  EXPECT_EQ(*u.IAPBonus.Find(StatType::BonusMonsterCoinGained), 0.3f - 0.1f - 0.25f);
}

// Two conditions light the dot independently: a tab missing from ClickedTab, and an ad pack with
// claims left. Opening the tab removes only the first, and the three claims use up the second.
TEST(StorePacks, TheRedDotShowsUntilTheTabIsOpenedAndWhileAClaimIsLeft) {
  World w;
  w.Load();
  UserInfo& u = w.User();
  StoreHelper::UpdateStoreNotify();
  EXPECT_EQ(w.Badge(BadgeType::Store), 1);  // never opened
  u.ClickedTab.push_back(static_cast<int>(BadgeType::Store));
  StoreHelper::UpdateStoreNotify();
  EXPECT_EQ(w.Badge(BadgeType::Store), 0);
  u.InitAdsPackData();
  StoreHelper::UpdateStoreNotify();
  EXPECT_EQ(w.Badge(BadgeType::Store), 1);
  for (int claim = 0; claim < 3; ++claim) u.HandleAds(AdPack);
  StoreHelper::UpdateStoreNotify();
  EXPECT_EQ(w.Badge(BadgeType::Store), 0);
}

TEST(StorePacks, PackIconsComeFromTheBuiltInPackAtlasByDecimalId) {
  World w;
  w.Load();
  // Only the sprite named "4" is registered, so pack 4 resolves by its id written in decimal, and
  // pack 201 yields an empty sprite.
  engine::ContentLoader::Current().Catalogue().AddAtlas(StoreHelper::IAPPackAtlas, {engine::Sprite("4")});
  EXPECT_EQ(StoreHelper::GetIcon(AdPack).name, "4");
  EXPECT_FALSE(StoreHelper::GetIcon(SmallEventPack));
}
