/*
 * Drives the equipment rules through a World: drawing items, adding them to the player's
 * collection, levelling them, wearing them in slots, posting upgrade dots and loading their
 * sprites. Each test builds its own World and calls UseEquipmentTables, which overwrites the item,
 * draw, upgrade and dungeon reward tables and loads them, before it touches the user. Draws become
 * predictable by queuing values into the shared random source. Results are read back from the
 * collection and slots, from the cached bonus dictionaries, or from a sprite task once the engine
 * has been stepped.
 */
#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "engine/content/ContentError.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/Equipment/EquipmentEngageData.h"
#include "rules/Stat/StatHelper.h"

using namespace rules_test;

namespace {

// Matches the second row of the draw table and the second dungeon stage, whose reward of 3 sets
// the number of draws.
constexpr int BossAge = 2;
// Generated ids end in 00 to 06, so this one cannot collide with a row of the item table.
constexpr int MissingItem = 99999;

// Seven items for every rarity and type (a draw reaches the first five): id 10000 + 1000 x rarity + 100 x type + index.
int ItemId(Rarity rarity, EqmType type, int index) {
  // The index stays below 100, so id % 100 gives it back; the drop test relies on that.
  return 10000 + 1000 * static_cast<int>(rarity) + 100 * static_cast<int>(type) + index;
}

// Boss age 2 draws three items with weights Grey 10, Blue 20, Purple 30, Gold 40; age 1 has all-zero weights.
// Items level up at 1 and then 3 fragments.
void UseEquipmentTables(World& w) {
  w.Edit<EquipmentDataConfig>([](Json& t) {
    Json items = Json::array();
    // Indexes 5 and 6 exist only to be out of a draw's reach. The empty option lists mean that no
    // item adds a stat.
    for (const auto& [rarity, rarityName] : engine::EnumNames<Rarity>::values)
      for (const auto& [type, typeName] : engine::EnumNames<EqmType>::values)
        for (int index = 0; index < 7; ++index)
          items.push_back({{"id", ItemId(rarity, type, index)},
                           {"rarity", static_cast<int>(rarity)},
                           {"eqmType", static_cast<int>(type)},
                           {"heroOpts", Json::array()},
                           {"passiveOpts", Json::array()}});
    t["items"] = items;
    // Added up, the weights of age 2 give the bounds 10, 30, 60 and 100.
    t["eqmGachaList"] = Json::array({{{"age", 1}, {"rarityWeight", {0.0, 0.0, 0.0, 0.0}}},
                                     {{"age", BossAge}, {"rarityWeight", {10.0, 20.0, 30.0, 40.0}}}});
    // The entry at an item's current level is the fragment count for the next one: 1 at level 0, 3
    // at level 1, none from level 2 on.
    t["eqmUpgradeConfig"] = Json::array({{{"id", 1}, {"fragmentRequired", {1, 3}}}});
  });
  w.Edit<DungeonConfig>([](Json& t) {
    // Stages count from 0 and boss ages from 1, so stages[1] holds the reward of age 2.
    Json& stages = t["items"][2]["modeData"];
    stages[0]["rewardData"] = Resource(ResourceID::EqmGacha, 2);
    stages[1]["rewardData"] = Resource(ResourceID::EqmGacha, 3);
  });
  w.Load();
}

// Scripts one draw: the rarity roll, the type position and the index.
void ScriptDraw(float rarityRoll, int typePosition, int index) {
  // Floats and integers are queued apart and repeated calls append, so the calls must follow the
  // order of the draws. The integers are a position in the user's list of desired types and an
  // index within the kind, not enum values.
  engine::Random::Source().ScriptFloats({rarityRoll});
  engine::Random::Source().ScriptInts({typePosition, index});
}

}  // namespace

// AddEqm drops the fragment count for an item not yet owned: the first 5 create an entry with 0
// fragments, the second 5 bring it to 5.
TEST(EquipmentAdd, TheFirstCopyIsTheItemAndLaterCopiesAddTheirFragments) {
  World w;
  UseEquipmentTables(w);
  UserInfo& user = w.User();
  int item = ItemId(Rarity::Blue, EqmType::Weapon, 0);
  SharedStatDictionary before = StatHelper::GetBonusStatPassiveFromEquipment();
  user.AddEqm(item, 5);
  EXPECT_EQ(user.OwnedEquipments().at(item).numberFragment, 0);
  EXPECT_EQ(user.OwnedEquipments().at(item).level, 0);
  EXPECT_TRUE(user.OwnedEquipments().at(item).isNew);
  // The items have no passive options, so the inequality rests on a newly built dictionary, not on
  // different bonus numbers.
  EXPECT_NE(StatHelper::GetBonusStatPassiveFromEquipment(), before);  // the stat cache was cleared
  user.AddEqm(item, 5);
  EXPECT_EQ(user.OwnedEquipments().at(item).numberFragment, 5);
}

// Items of equal rarity keep their order, and an id without a table row ranks with Grey. Here only
// gold and purple move to the front; grey1, MissingItem and grey2 stay as they came.
TEST(EquipmentAdd, TheCollectionStaysInDescendingRarityInOrderOfArrival) {
  World w;
  UseEquipmentTables(w);
  UserInfo& user = w.User();
  int grey1 = ItemId(Rarity::Grey, EqmType::Weapon, 0);
  int gold = ItemId(Rarity::Gold, EqmType::Armor, 0);
  int grey2 = ItemId(Rarity::Grey, EqmType::Armor, 1);
  int purple = ItemId(Rarity::Purple, EqmType::Ring, 2);
  for (int id : {grey1, gold, MissingItem, grey2, purple}) user.AddEqm(id, 1);
  EXPECT_EQ(user.OwnedEquipments().Keys(), (std::vector<int>{gold, purple, grey1, MissingItem, grey2}));
  // The helper sorts a plain id list by the same stable rule, so the last three follow the input
  // order: grey2, MissingItem, grey1.
  EXPECT_EQ(EqmHelper::SortByRarityDescending(std::vector<int>{grey2, MissingItem, gold, grey1, purple}),
            (std::vector<int>{gold, purple, grey2, MissingItem, grey1}));
}

TEST(EquipmentLevels, LevelUpNeedsOwnershipAndSpendsNothing) {
  World w;
  UseEquipmentTables(w);
  UserInfo& user = w.User();
  int item = ItemId(Rarity::Grey, EqmType::Weapon, 0);
  // EqmData takes fragments, level and the new flag. Three fragments at level 1 meet the second
  // threshold exactly.
  user.OwnedEquipments().Set(item, EqmData(3, 1, false));
  EXPECT_TRUE(EqmHelper::CanUpgradeEquipment(item));
  SharedStatDictionary before = StatHelper::GetBonusStatPassiveFromEquipment();
  user.LevelUpEqm(item);
  EXPECT_EQ(user.OwnedEquipments().at(item).level, 2);
  EXPECT_EQ(user.OwnedEquipments().at(item).numberFragment, 3);
  EXPECT_FALSE(EqmHelper::CanUpgradeEquipment(item));  // past the two thresholds
  EXPECT_NE(StatHelper::GetBonusStatPassiveFromEquipment(), before);

  // Levelling an item that is not owned must not create an entry for it.
  user.LevelUpEqm(MissingItem);
  EXPECT_FALSE(user.OwnedEquipments().Contains(MissingItem));
}

TEST(EquipmentDraw, DesiredTypesGrowWithTheTimeline) {
  World w;
  UseEquipmentTables(w);
  using T = EqmType;
  struct Case {
    int timeline;
    std::vector<EqmType> types;
  };
  // The helmet opens at timeline 20, the necklace at 25 and the ring at 30, and the cases take
  // both sides of each step. The order of the list matters too, because a draw picks its type by
  // position.
  for (const Case& c : std::vector<Case>{{1, {T::Weapon, T::Armor}},
                                         {19, {T::Weapon, T::Armor}},
                                         {20, {T::Weapon, T::Armor, T::Helmet}},
                                         {24, {T::Weapon, T::Armor, T::Helmet}},
                                         {25, {T::Weapon, T::Armor, T::Helmet, T::Necklace}},
                                         {29, {T::Weapon, T::Armor, T::Helmet, T::Necklace}},
                                         {30, {T::Weapon, T::Armor, T::Helmet, T::Necklace, T::Ring}}}) {
    w.User().CurrentTimeLine = c.timeline;
    EXPECT_EQ(w.User().GetDesiredEqmTypes(), c.types) << "timeline " << c.timeline;
  }
}

TEST(EquipmentDraw, EachDrawRollsRarityThenTypeThenIndex) {
  World w;
  UseEquipmentTables(w);
  // Timeline 30 opens all five types, so the type positions 0 to 4 are valid.
  w.User().CurrentTimeLine = 30;
  struct Case {
    float rarityRoll;  // in [0, 100]
    int typePosition;
    int index;
    int expected;
  };
  // The rarity is the first whose running total lies above the roll. 59.9 is below 10 + 20 + 30 =
  // 60 and gives Purple; 60.0 is not, so it goes on to Gold.
  for (const Case& c : std::vector<Case>{
           {0.0f, 0, 0, ItemId(Rarity::Grey, EqmType::Weapon, 0)},
           {9.99f, 4, 4, ItemId(Rarity::Grey, EqmType::Ring, 4)},
           {10.0f, 1, 2, ItemId(Rarity::Blue, EqmType::Armor, 2)},  // a roll equal to a weight goes on
           {59.9f, 2, 1, ItemId(Rarity::Purple, EqmType::Helmet, 1)},
           {60.0f, 3, 3, ItemId(Rarity::Gold, EqmType::Necklace, 3)},
           {100.0f, 0, 1, ItemId(Rarity::Grey, EqmType::Weapon, 1)},  // no weight hit: Grey
       }) {
    // Three draws are queued because the reward asks for three; values left over would shift into
    // the next case.
    ScriptDraw(c.rarityRoll, c.typePosition, c.index);
    ScriptDraw(0.0f, 0, 0);  // the age draws three items; the case is the first
    ScriptDraw(0.0f, 0, 0);
    std::vector<EqmInfo> items = EqmHelper::GachaEquipments(BossAge);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, c.expected) << "roll " << c.rarityRoll;
  }
}

TEST(EquipmentDraw, ItemsPastTheFifthOfTheirKindNeverDrop) {
  World w;
  UseEquipmentTables(w);
  w.User().CurrentTimeLine = 30;
  // A fixed seed makes the 600 draws repeat from run to run.
  engine::Random::InitState(7);
  for (int run = 0; run < 200; ++run)
    for (const EqmInfo& item : EqmHelper::GachaEquipments(BossAge)) ASSERT_LT(item.id % 100, 5) << item.id;
}

TEST(EquipmentDraw, AllZeroWeightsDrawGrey) {
  World w;
  UseEquipmentTables(w);
  // No roll lies below a total of zero, so the choice falls through to Grey whatever the random
  // value, and no script is needed.
  for (const EqmInfo& item : EqmHelper::GachaEquipments(1)) EXPECT_EQ(item.rarity, Rarity::Grey);
}

TEST(EquipmentDraw, AnAgeWithoutRewardOrWeightsIsATableError) {
  World w;
  UseEquipmentTables(w);
  // The draw table lists ages 1 and 2 only; another age must throw and not pass as an empty draw.
  EXPECT_THROW(EqmHelper::GachaEquipments(40), std::out_of_range);
}

TEST(EquipmentDraw, TheBossRewardAddsEveryItemAndReportsThemByRarity) {
  World w;
  UseEquipmentTables(w);
  UserInfo& user = w.User();
  user.curBossAgeIndex = BossAge;
  int grey = ItemId(Rarity::Grey, EqmType::Weapon, 0);
  int gold = ItemId(Rarity::Gold, EqmType::Armor, 4);
  // The rolls give Grey, Gold and Grey: 5 is below 10, and 99 lies between 60 and 100. Index 4 is
  // the last one a draw can reach, and type positions 0 and 1 are open from the first timeline.
  ScriptDraw(5.0f, 0, 0);
  ScriptDraw(99.0f, 1, 4);
  ScriptDraw(5.0f, 0, 0);
  RewardIds reward;
  user.ProcessEquipmentGacha(reward.Callback());
  // The report has one id for each draw, with the duplicate kept, while the collection holds one
  // entry per item.
  EXPECT_EQ(reward.ids, (std::vector<int>{gold, grey, grey}));
  EXPECT_EQ(user._eqmRewardIDs, reward.ids);
  EXPECT_EQ(user.OwnedEquipments().Keys(), (std::vector<int>{gold, grey}));
  EXPECT_EQ(user.OwnedEquipments().at(grey).numberFragment, 1);  // the duplicate is a fragment
  EXPECT_EQ(user.OwnedEquipments().at(gold).numberFragment, 0);
}

TEST(EquipmentSlots, AssignReplaceCheckAndRemove) {
  World w;
  UseEquipmentTables(w);
  UserInfo& user = w.User();
  int sword = ItemId(Rarity::Grey, EqmType::Weapon, 0);
  int axe = ItemId(Rarity::Blue, EqmType::Weapon, 0);
  // An id of 0 stands for an empty slot, whether it was never filled or was cleared later.
  EXPECT_EQ(user.GetActiveEqmId(EqmSlotType::MainWeapon), 0);  // no entry yet

  SharedStatDictionary before = StatHelper::GetBonusStatHeroFromEquipment();
  user.AssignEquipmentToHero({EqmSlotType::MainWeapon, sword});
  EXPECT_NE(StatHelper::GetBonusStatHeroFromEquipment(), before);
  // Assigning to a filled slot replaces its item: the axe pushes the sword out, and the sword then
  // goes into two other slots.
  user.AssignEquipmentToHero({EqmSlotType::MainWeapon, axe});
  user.AssignEquipmentToHero({EqmSlotType::SubWeapon, sword});
  user.AssignEquipmentToHero({EqmSlotType::Mission, sword});
  EXPECT_EQ(user.GetActiveEqmId(EqmSlotType::MainWeapon), axe);
  // The check searches the slots for the item id and does not ask whether the pair's own slot
  // holds it.
  EXPECT_TRUE(user.CheckEqmEquipped({EqmSlotType::MainWeapon, sword}));  // worn in another slot
  EXPECT_FALSE(user.CheckEqmEquipped({EqmSlotType::MainWeapon, ItemId(Rarity::Gold, EqmType::Weapon, 0)}));

  // Removal also goes by item: taking the sword off SubWeapon clears Mission as well. Cleared
  // slots keep their keys and hold 0.
  user.RemoveEquipmentFromHero({EqmSlotType::SubWeapon, sword});
  EXPECT_EQ(user.OutfittedEquipments().Keys(),
            (std::vector<EqmSlotType>{EqmSlotType::MainWeapon, EqmSlotType::SubWeapon, EqmSlotType::Mission}));
  EXPECT_EQ(user.GetActiveEqmId(EqmSlotType::SubWeapon), 0);
  EXPECT_EQ(user.GetActiveEqmId(EqmSlotType::Mission), 0);
  EXPECT_EQ(user.GetActiveEqmId(EqmSlotType::MainWeapon), axe);
  EXPECT_FALSE(user.CheckEqmEquipped({EqmSlotType::SubWeapon, sword}));
}

TEST(EquipmentSlots, AnOutfittedItemMissingFromTheTableGivesNoOptions) {
  World w;
  UseEquipmentTables(w);
  w.User().AssignEquipmentToHero({EqmSlotType::Armor, MissingItem});
  // An id without a table row gives an empty option list, and the bonus dictionary must still
  // exist, since it is dereferenced here.
  EXPECT_TRUE(EqmHelper::GetListHeroOpt(MissingItem).empty());
  EXPECT_TRUE(StatHelper::GetBonusStatHeroFromEquipment()->empty());
}

TEST(EquipmentBadges, EachTypePostsItsOwnDot) {
  World w;
  UseEquipmentTables(w);
  UserInfo& user = w.User();
  user.OwnedEquipments().Set(ItemId(Rarity::Grey, EqmType::Weapon, 0), EqmData(1, 0, false));    // upgradable
  user.OwnedEquipments().Set(ItemId(Rarity::Grey, EqmType::Necklace, 0), EqmData(0, 0, false));  // not yet
  user.OwnedEquipments().Set(ItemId(Rarity::Grey, EqmType::Ring, 0), EqmData(3, 1, false));      // upgradable
  // The player owns no armor or helmet, so their dots are lit first: only a posted 0 can put them
  // out.
  for (BadgeType badge : {BadgeType::Armor, BadgeType::Helmet}) NotificationCenter::Instance().PostBadge(badge, 1);
  // Three fragments at level 1 would light the ring's dot; the click recorded for this session
  // holds it back.
  user.AddClickedTabSession(BadgeType::Ring);
  user.UpdateEquipmentNotify();
  EXPECT_EQ(w.Badge(BadgeType::Weapon), 1);
  EXPECT_EQ(w.Badge(BadgeType::Armor), 0);
  EXPECT_EQ(w.Badge(BadgeType::Helmet), 0);
  EXPECT_EQ(w.Badge(BadgeType::Necklace), 0);
  EXPECT_EQ(w.Badge(BadgeType::Ring), 0);  // its tab was opened this visit
}

// ---- sprites of the equipment atlas ----

namespace {

// An uncached load moves on only while the engine steps, so the task is pumped here, with a limit
// for one that never completes. Result then hands over the sprite or throws the task's error.
engine::Sprite Await(World& w, const engine::Task<engine::Sprite>& task) {
  EXPECT_TRUE(w.engine.StepUntil([&] { return task.IsCompleted(); }, 100));
  return task.Result();
}

}  // namespace

TEST(EquipmentSprites, IconsBackgroundsAndSlotsByName) {
  World w;
  UseEquipmentTables(w);
  int gold = ItemId(Rarity::Gold, EqmType::Armor, 0);
  // Three naming schemes meet in one atlas: the item id for an icon, the lowercase rarity for a
  // background and the lowercase type for a slot.
  engine::ContentLoader::Current().Catalogue().AddAtlas(
      EqmHelper::EqmIconAtlas, {engine::Sprite("sprite_ui_eqm_" + std::to_string(gold)),
                                engine::Sprite("sprite_ui_eqm_gold"), engine::Sprite("sprite_ui_eqm_necklace")});
  EXPECT_EQ(Await(w, EqmHelper::LoadEqmIcon(gold)).name, "sprite_ui_eqm_" + std::to_string(gold));
  EXPECT_EQ(Await(w, EqmHelper::LoadEqmBackground(gold)).name, "sprite_ui_eqm_gold");
  EXPECT_EQ(Await(w, EqmHelper::LoadEqmSlot(EqmType::Necklace)).name, "sprite_ui_eqm_necklace");
  // A loaded atlas that lacks the sprite gives an empty sprite, not an error.
  EXPECT_FALSE(Await(w, EqmHelper::LoadEqmSlot(EqmType::Ring)));  // not in the atlas

  // Kept after the first load: a later call completes at once.
  engine::Task<engine::Sprite> cached = EqmHelper::LoadEqmSlot(EqmType::Necklace);
  // No engine step runs between the call and this check.
  EXPECT_TRUE(cached.IsCompleted());
}

TEST(EquipmentSprites, AMissingAtlasOrACancelledLoadEndsTheTaskWithItsError) {
  World w;
  UseEquipmentTables(w);
  // No atlas is registered yet, so the load fails. The error stays in the task until Result throws
  // it; stepping the engine does not.
  engine::Task<engine::Sprite> missing = EqmHelper::LoadEqmIcon(1);
  ASSERT_TRUE(w.engine.StepUntil([&] { return missing.IsCompleted(); }, 100));
  EXPECT_THROW(missing.Result(), engine::ContentError);

  // With the atlas present, an uncancelled load would end in an empty sprite, so the exception
  // below can only come from the cancellation.
  engine::ContentLoader::Current().Catalogue().AddAtlas(EqmHelper::EqmIconAtlas, {});
  engine::CancellationSource cancel;
  engine::Task<engine::Sprite> cancelled = EqmHelper::LoadEqmIcon(1, cancel.Token());
  cancel.Cancel();
  ASSERT_TRUE(w.engine.StepUntil([&] { return cancelled.IsCompleted(); }, 100));
  EXPECT_THROW(cancelled.Result(), engine::OperationCanceled);
}
