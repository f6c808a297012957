/*
 * Checks the design tables' structure: unique ids, references between tables, list lengths behind
 * fixed indexes, and weights that leave something to draw. Each method covers one area and hands
 * its conditions to Require along with the asset, row, field and reason. Order matters inside a
 * method: a size or lookup is tested first, and later lines use the front row, index or pointer
 * without testing again, so they count on Require not returning when its condition is false. The
 * sets of seen ids are local, so nothing carries over between methods. The tables must be loaded
 * beforehand.
 */
#include <algorithm>
#include <set>

#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/GameConfigUtils.h"
#include "rules/GameData/ConfigDataManager.h"
#include "rules/GameData/ConfigValidator.h"
#include "rules/Talent/TalentHelper.h"

using TableCheck::At;
using TableCheck::Require;

namespace {

// The equipment draw picks an index from 0 to 4 among the items of a rarity and type.
constexpr int kItemsPerRarityAndType = 5;
// Fixed places of the offers in flashSalePackIAP: One, Two, Three and the timeline offer.
constexpr std::size_t kFixedOfferPlaces[] = {0, 1, 2, 9};

std::string Id(int id) { return std::to_string(id); }

template <class T>
bool Contains(const std::vector<T>& values, const T& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Ids of an array of rows must be unique.
template <class Row, class IdOf>
void RequireUniqueIds(const std::vector<Row>& rows, IdOf idOf, const std::string& asset, const std::string& array,
                      const std::string& field) {
  // Insert reports false for an id already in the set, so the error falls on the later row: ids 3,
  // 5, 3 pass at indexes 0 and 1 and fail at index 2.
  std::set<int> seen;
  for (std::size_t i = 0; i < rows.size(); ++i)
    Require(seen.insert(idOf(rows[i])).second, asset, At(array, i), field, "duplicate id " + Id(idOf(rows[i])));
}

// The row argument stays empty because the error concerns the array as a whole. Callers run this
// before they read a first row, since front() on an empty vector is undefined.
void RequireNotEmpty(bool notEmpty, const std::string& asset, const std::string& array) {
  Require(notEmpty, asset, "", array, "needs at least one row");
}

}  // namespace

// Ids come first, then the options the items refer to, then what the draw and the upgrades need.
// Items hold option ids, not options, so each of them has to resolve in eqmOptList.
void ConfigValidator::ValidateEquipment(const ConfigDataManager& configs) {
  const auto& equipment = *configs.GetEquipmentDataConfig();
  const std::string key = EquipmentDataConfig::AssetKey;
  RequireUniqueIds(
      equipment.items, [](const EqmInfo& e) { return e.id; }, key, "items", "id");
  RequireUniqueIds(
      equipment.eqmOptList, [](const EqmOptInfo& o) { return o.id; }, key, "eqmOptList", "id");
  for (std::size_t i = 0; i < equipment.items.size(); ++i) {
    const EqmInfo& item = equipment.items[i];
    // Both option lists go through one loop as pointers, so neither is copied, and the paired name
    // puts the right field into the error. The two lists must keep the same type for the braced
    // list to compile.
    for (auto [opts, name] : {std::pair{&item.heroOpts, "heroOpts"}, std::pair{&item.passiveOpts, "passiveOpts"}}) {
      // The error text relies on GetListOpt answering in the order of the ids: found[j] is
      // reported as the option with id (*opts)[j].
      auto found = equipment.GetListOpt(*opts);
      for (std::size_t j = 0; j < found.size(); ++j)
        Require(found[j] != nullptr, key, At("items", i), At(name, j),
                "option " + Id((*opts)[j]) + " has no row in eqmOptList");
    }
  }
  // Walks every pair of listed rarity and type, so a new name in either enum table also demands
  // five items for each pair it forms.
  for (auto& [rarity, rarityName] : engine::EnumNames<Rarity>::values)
    for (auto& [type, typeName] : engine::EnumNames<EqmType>::values) {
      // Structured bindings can't be captured by plain name before C++20, so the lambda captures
      // them with initializers under the same names.
      auto count = std::count_if(
          equipment.items.begin(), equipment.items.end(),
          [rarity = rarity, type = type](const EqmInfo& e) { return e.rarity == rarity && e.eqmType == type; });
      // With four items for a pair, a draw of index 4 would point past the last one; five or more
      // keep indexes 0 to 4 in range.
      Require(count >= kItemsPerRarityAndType, key, "", "items",
              "needs " + Id(kItemsPerRarityAndType) + " items of rarity " + std::string(rarityName) + " and type " +
                  std::string(typeName) + ", has " + Id(static_cast<int>(count)));
    }
  for (std::size_t i = 0; i < equipment.eqmGachaList.size(); ++i) {
    const auto& weights = equipment.eqmGachaList[i].rarityWeight;
    std::string row = At("eqmGachaList", i);
    Require(weights.size() == 4, key, row, "rarityWeight", "needs four weights: Grey, Blue, Purple, Gold");
    float total = 0;
    // The sign is tested per weight because the sum can hide it: 3, -1, 0, 0 adds up to 2 and
    // would pass on its own. A NaN fails here too, as its comparison with 0 is false.
    for (float w : weights) {
      Require(w >= 0, key, row, "rarityWeight", "weights must not be negative");
      total += w;
    }
    // All zeros would leave the draw nothing to choose from. One positive weight is enough and
    // makes its rarity certain.
    Require(total > 0, key, row, "rarityWeight", "weights must add up to more than 0");
  }
  RequireNotEmpty(!equipment.eqmUpgradeConfig.empty(), key, "eqmUpgradeConfig");
}

// Options are checked before the runes that name them, and runes before the draw levels that name
// runes, so an error tends to surface at its source.
void ConfigValidator::ValidateRunes(const ConfigDataManager& configs) {
  const auto& runes = *configs.GetRuneConfig();
  const std::string key = RuneDataConfig::AssetKey;
  RequireUniqueIds(
      runes.items, [](const RuneInfo& r) { return r.id; }, key, "items", "id");
  RequireUniqueIds(
      runes.OptList, [](const OptInfo& o) { return o.id; }, key, "OptList", "id");
  // Has to come before the front() below, which sets the level limit. With 10 entries in
  // fragmentRequired, maxLevel is 10 and each option needs at least 11 accumulate values, indexes
  // 0 to 10.
  RequireNotEmpty(!runes.CommonRuneConfigs.empty(), key, "CommonRuneConfigs");
  // A rune levels up to the length of fragmentRequired, and each of its options needs a value at every level.
  std::size_t maxLevel = runes.CommonRuneConfigs.front().fragmentRequired.size();
  for (std::size_t i = 0; i < runes.OptList.size(); ++i)
    Require(runes.OptList[i].accumulate.size() > maxLevel, key, At("OptList", i), "accumulate",
            "needs more than " + Id(static_cast<int>(maxLevel)) +
                " values, one per rune level up to the length of fragmentRequired");
  for (std::size_t i = 0; i < runes.items.size(); ++i) {
    auto found = runes.GetListOpt(runes.items[i].opts);
    for (std::size_t j = 0; j < found.size(); ++j)
      Require(found[j] != nullptr, key, At("items", i), At("opts", j),
              "option " + Id(runes.items[i].opts[j]) + " has no row in OptList");
  }
  RequireNotEmpty(!runes.GachaList.empty(), key, "GachaList");
  for (std::size_t i = 0; i < runes.GachaList.size(); ++i) {
    const GachaData& level = runes.GachaList[i];
    std::string row = At("GachaList", i);
    // Levels are tied to their position, row 0 holding level 1, so a skipped or swapped level
    // fails at the first row out of place: 1, 3, 2 fails at index 1.
    Require(level.level == static_cast<int>(i) + 1, key, row, "level", "draw levels must be 1, 2, 3, ... in order");
    // Equal thresholds pass: 0, 20, 20 is accepted, while 0, 20, 10 fails at index 2. The first
    // row has nothing to compare with, hence the guard.
    if (i > 0)
      Require(level.numberGachaRequired >= runes.GachaList[i - 1].numberGachaRequired, key, row, "numberGachaRequired",
              "must not fall from one level to the next");
    // Starts over for each level, so one level's weights can't make up for another's. An empty
    // gachaList leaves it at 0 and fails below, while a single rune may have weight 0 as long as
    // another has more.
    int total = 0;
    for (std::size_t j = 0; j < level.gachaList.size(); ++j) {
      const GachaElement& e = level.gachaList[j];
      std::string field = At("gachaList", j) + ".";
      Require(runes.GetRuneInfo(e.id) != nullptr, key, row, field + "id", "rune " + Id(e.id) + " has no row");
      Require(e.weight >= 0, key, row, field + "weight", "must not be negative");
      total += e.weight;
    }
    Require(total > 0, key, row, "gachaList", "weights must add up to more than 0");
  }
}

// Moves from single arrays to rules that span them: pack ids kept in one record map, offers tied
// to runes, premium rows tied to heroes or a skill, and last the store ids of what is sold. Ids
// that collide in a shared map would make two packs use one record.
void ConfigValidator::ValidateShop(const ConfigDataManager& configs) {
  const auto& shop = *configs.GetShopConfig();
  const auto& runes = *configs.GetRuneConfig();
  const auto& heroes = *configs.GetHeroDataConfig();
  const std::string key = ShopConfig::AssetKey;

  RequireUniqueIds(
      shop.items, [](const ResourcePackIAP& p) { return p.id; }, key, "items", "id");
  // Pack 4 has to exist and also be an ads pack, so a paid pack under that id is refused. The &&
  // keeps IsAdsPack from being called through a null pointer.
  auto* refilled = FirstOrNull(shop.items, [](const ResourcePackIAP& p) { return p.id == 4; });
  Require(refilled && refilled->IsAdsPack(), key, "", "items",
          "needs the ad-funded pack 4 that the daily reset refills");
  Require(shop.gameSpeedPackIAP.size() >= 1, key, "", "gameSpeedPackIAP", "needs at least one row");
  Require(shop.gameSkipAdsIAP.size() >= 1, key, "", "gameSkipAdsIAP", "needs at least one row");
  Require(shop.monsterEventPackIap.size() >= 2, key, "", "monsterEventPackIap", "needs the small and the big pack");
  // Resource packs, event packs and the store hero pack keep their records in one map, keyed by pack id.
  std::set<int> packIds = {GameConfigUtils::SHOP_PREMIUM_HERO};
  // These ids are already unique among themselves, so the insert results are ignored; the set only
  // has to know them before the event packs are tested.
  for (const ResourcePackIAP& p : shop.items) packIds.insert(p.id);
  // A repeat inside monsterEventPackIap fails as well, since each id that passes joins the set.
  for (std::size_t i = 0; i < shop.monsterEventPackIap.size(); ++i)
    Require(packIds.insert(shop.monsterEventPackIap[i].id).second, key, At("monsterEventPackIap", i), "id",
            "the id of another pack");
  // The event packs' slots credit Essence whatever the row names; the row must say so.
  for (std::size_t i = 0; i < shop.monsterEventPackIap.size(); ++i)
    Require(shop.monsterEventPackIap[i].rewardResource.resourceType == ResourceID::Essence, key,
            At("monsterEventPackIap", i), "rewardResource.resourceType", "an event pack rewards Essence");
  for (std::size_t i = 0; i < shop.removeAdsIAPs.size(); ++i)
    Require(shop.removeAdsIAPs[i].age >= 1 && shop.removeAdsIAPs[i].age <= 6, key, At("removeAdsIAPs", i), "age",
            "must be 1 to 6");

  // Offers of every kind share one record map: the fixed offers keyed by pack id, the rune offers by rune id.
  Require(shop.flashSalePackIAP.size() >= 10, key, "", "flashSalePackIAP", "needs at least ten rows");
  // Tells whether an id belongs to a rune that needs its own offer. An unknown id gives false and
  // no error, so the question can be put for any offer id.
  auto isOfferRune = [&](int id) {
    const RuneInfo* rune = runes.GetRuneInfo(id);
    return rune && (rune->rarity == Rarity::Purple || rune->rarity == Rarity::Gold);
  };
  // SHOP_PREMIUM_HERO is left out on purpose: its record belongs to the pack map, not to the offer
  // map.
  auto isPremium = [&](int id) {
    return id == GameConfigUtils::FLASH_SALE_PREMIUM_HERO || id == GameConfigUtils::FLASH_SALE_PREMIUM_SKILL;
  };
  // Index 9 is why the array needs ten rows, and that size check has to stand before this loop. A
  // fixed offer sharing its id with a rune offer or a premium offer would land on the same record.
  for (std::size_t place : kFixedOfferPlaces) {
    int id = shop.flashSalePackIAP[place].id;
    Require(!isOfferRune(id), key, At("flashSalePackIAP", place), "id",
            "a fixed offer's id must not be the id of a Purple or Gold rune");
    Require(!isPremium(id), key, At("flashSalePackIAP", place), "id",
            "a fixed offer's id must not be the id of a premium offer");
  }
  // With unique ids a Purple or Gold rune matches at most one offer row; the loop over the runes
  // below then demands at least one.
  RequireUniqueIds(
      shop.flashSalePackIAP, [](const FlashSalePackIAP& p) { return p.id; }, key, "flashSalePackIAP", "id");
  for (std::size_t i = 0; i < shop.flashSalePackIAP.size(); ++i)
    for (std::size_t j = 0; j < shop.flashSalePackIAP[i].runeId.size(); ++j)
      Require(runes.GetRuneInfo(shop.flashSalePackIAP[i].runeId[j]) != nullptr, key, At("flashSalePackIAP", i),
              At("runeId", j), "rune " + Id(shop.flashSalePackIAP[i].runeId[j]) + " has no row");
  // Runs from the runes to the offers, so adding a Purple or Gold rune also means adding an offer
  // row with its id. The fixed places can't hold such an id, so that row must stand elsewhere in
  // the array.
  for (const RuneInfo& rune : runes.items)
    if (isOfferRune(rune.id))
      Require(FirstOrNull(shop.flashSalePackIAP, [&](const FlashSalePackIAP& p) { return p.id == rune.id; }), key, "",
              "flashSalePackIAP", "needs the offer of Purple or Gold rune " + Id(rune.id));

  RequireUniqueIds(
      shop.flashSalePremiumIAP, [](const FlashSalePremiumIAP& p) { return p.id; }, key, "flashSalePremiumIAP", "id");
  // Only the first two premium rows are registered with the store, so both offers that can start stand there.
  for (std::size_t place = 0; place < 2; ++place)
    Require(place < shop.flashSalePremiumIAP.size() && isPremium(shop.flashSalePremiumIAP[place].id), key,
            At("flashSalePremiumIAP", place), "id", "rows 0 and 1 must be the premium offers 701 and 702");
  // Searches by id, so these rows may stand anywhere as far as this loop goes; only the check
  // above ties two of them to places.
  for (int id : {GameConfigUtils::SHOP_PREMIUM_HERO, GameConfigUtils::FLASH_SALE_PREMIUM_HERO,
                 GameConfigUtils::FLASH_SALE_PREMIUM_SKILL}) {
    auto* premium = FirstOrNull(shop.flashSalePremiumIAP, [&](const FlashSalePremiumIAP& p) { return p.id == id; });
    Require(premium != nullptr, key, "", "flashSalePremiumIAP", "needs premium offer " + Id(id));
    // The meaning of rewardId depends on the offer: a SkillType number for the skill offer, a hero
    // id for the other two. The conditional evaluates just the matching lookup, so a skill number
    // is never looked up as a hero.
    bool skill = id == GameConfigUtils::FLASH_SALE_PREMIUM_SKILL;
    bool known = skill ? engine::EnumIsDefined(static_cast<SkillType>(premium->rewardId))
                       : heroes.GetHeroDataItem(premium->rewardId) != nullptr;
    Require(known, key, "flashSalePremiumIAP", "rewardId",
            "premium offer " + Id(id) + " must grant a " + (skill ? "skill type" : "configured hero"));
  }

  // Products are bought and matched by their store id.
  std::set<std::string> productIds;
  // One set serves all the arrays, so a product id used by a speed pack and again by a flash sale
  // fails at the flash sale, which is checked later. The empty test comes first so that a row
  // without an id is reported as such and not as a duplicate.
  auto requireProduct = [&](const BasePackIAP& pack, const std::string& row) {
    Require(!pack.androidPackId.empty(), key, row, "androidPackId", "needs a store product id");
    Require(productIds.insert(pack.androidPackId).second, key, row, "androidPackId",
            "product id " + pack.androidPackId + " is used twice");
  };
  // Generic over the row type, which only has to be usable as a BasePackIAP.
  auto requireProducts = [&](const auto& rows, const std::string& array) {
    for (std::size_t i = 0; i < rows.size(); ++i) requireProduct(rows[i], At(array, i));
  };
  // An ad-funded pack isn't bought by product id, so it may leave the id empty and takes no part
  // in the duplicate check.
  for (std::size_t i = 0; i < shop.items.size(); ++i)
    if (!shop.items[i].IsAdsPack()) requireProduct(shop.items[i], At("items", i));
  requireProducts(shop.gameSpeedPackIAP, "gameSpeedPackIAP");
  requireProducts(shop.monsterEventPackIap, "monsterEventPackIap");
  requireProducts(shop.flashSalePackIAP, "flashSalePackIAP");
  requireProducts(shop.flashSalePremiumIAP, "flashSalePremiumIAP");
  requireProducts(shop.gameSkipAdsIAP, "gameSkipAdsIAP");
  requireProducts(shop.removeAdsIAPs, "removeAdsIAPs");
}

// Daily quests live in elements and event quests in eventElements, each with its own id space: the
// same number may appear in both, and a reference is looked up in one of them only.
void ConfigValidator::ValidateQuests(const ConfigDataManager& configs) {
  const auto& quests = *configs.GetQuestConfig();
  const auto& event = *configs.GetMonsterTimelineConfig();
  const std::string key = QuestDataConfig::AssetKey;
  RequireNotEmpty(!quests.items.empty(), key, "items");
  const QuestCommonConfig& common = quests.FirstOnlyConfig();
  RequireUniqueIds(
      quests.elements, [](const QuestConfigElement& q) { return q.id; }, key, "elements", "id");
  RequireUniqueIds(
      quests.eventElements, [](const QuestConfigElement& q) { return q.id; }, key, "eventElements", "id");
  auto isDaily = [&](int id) {
    return FirstOrNull(quests.elements, [&](const QuestConfigElement& q) { return q.id == id; }) != nullptr;
  };
  // The ad quest may be inserted at position 2 of the day's list.
  Require(common.numberDailyQuest >= 3, key, "items[0]", "numberDailyQuest", "must be at least 3");
  // The cast keeps the comparison signed. With numberDailyQuest at 5, questRandom needs at least 4
  // ids.
  Require(static_cast<int>(common.questRandom.size()) >= common.numberDailyQuest - 1, key, "items[0]", "questRandom",
          "needs at least numberDailyQuest - 1 ids");
  Require(isDaily(common.questAds), key, "items[0]", "questAds", "quest " + Id(common.questAds) + " has no row");
  Require(isDaily(common.questCoinFirstGame), key, "items[0]", "questCoinFirstGame",
          "quest " + Id(common.questCoinFirstGame) + " has no row");
  Require(common.questAds != common.questCoinFirstGame, key, "items[0]", "questCoinFirstGame",
          "must not be the ad quest");
  // An id can have a row and still be listed twice, so this is a separate test: 4, 7, 4 passes the
  // row lookup and fails here at index 2.
  std::set<int> drawn;
  for (std::size_t i = 0; i < common.questRandom.size(); ++i) {
    int id = common.questRandom[i];
    std::string field = At("questRandom", i);
    Require(isDaily(id), key, "items[0]", field, "quest " + Id(id) + " has no row");
    // A repeated id would make the day's list loop back on itself.
    Require(drawn.insert(id).second, key, "items[0]", field, "quest " + Id(id) + " is listed twice");
    Require(id != common.questAds, key, "items[0]", field, "the ad quest is added to every list, not drawn");
  }
  // Age limits follow the length of the event timeline: with 6 rows a quest may ask for ages 1 to
  // 6, and 0 or 7 fails. An empty timeline leaves no valid value, so a quest bound to an age would
  // fail.
  int eventAges = static_cast<int>(event.items.size());
  for (std::size_t i = 0; i < quests.eventElements.size(); ++i) {
    const QuestConfigElement& quest = quests.eventElements[i];
    std::string row = At("eventElements", i);
    // The quest named here may stand before or after this row, so the whole array is searched.
    for (std::size_t j = 0; j < quest.checkFinish.size(); ++j)
      Require(FirstOrNull(quests.eventElements,
                          [&](const QuestConfigElement& q) { return q.id == quest.checkFinish[j]; }) != nullptr,
              key, row, At("checkFinish", j), "event quest " + Id(quest.checkFinish[j]) + " has no row");
    // For these types fixedRequired holds an age and not an amount, so they alone are held to the
    // range.
    bool byAge = quest.questType == QuestType::UnlockUnit2 || quest.questType == QuestType::UnlockUnit3 ||
                 quest.questType == QuestType::DefeatAge;
    if (byAge)
      Require(quest.fixedRequired >= 1 && quest.fixedRequired <= eventAges, key, row, "fixedRequired",
              "must be an event age, 1 to " + Id(eventAges));
  }
}

// Takes wheel, seven-day login, missions, talents, skills and servers in turn, each with its own
// asset key. Two sections reach into other tables: login rewards need runes of their rarity, and
// skip rewards are measured against the timelines.
void ConfigValidator::ValidateMeta(const ConfigDataManager& configs) {
  const auto& wheel = *configs.GetLuckyWheelConfig();
  const std::string wheelKey = LuckyWheelConfig::AssetKey;
  // The first three spins read fixed positions: reward 5 of group 1, reward 2 of group 5, reward 2 of group 1.
  Require(wheel.items.size() >= 5, wheelKey, "", "items", "needs five groups");
  // The group count is tested above before items[0] and items[4] are touched. Reward 5 is index 4,
  // so group 1 needs five rewards, which covers its reward 2 as well.
  Require(wheel.items[0].luckyRewardData.size() >= 5, wheelKey, "items[0]", "luckyRewardData", "needs five rewards");
  Require(wheel.items[4].luckyRewardData.size() >= 2, wheelKey, "items[4]", "luckyRewardData", "needs two rewards");
  int groupTotal = 0;
  // Both arrays get the same weight and reward checks. The pointer comparison inside singles out
  // items, whose groups alone count towards groupTotal and need a partner in elements with the
  // same groupId.
  for (auto [groups, array] : {std::pair{&wheel.items, "items"}, std::pair{&wheel.elements, "elements"}})
    for (std::size_t i = 0; i < groups->size(); ++i) {
      const LuckyGroupData& group = (*groups)[i];
      std::string row = At(array, i);
      Require(group.groupWeight >= 0, wheelKey, row, "groupWeight", "must not be negative");
      if (groups == &wheel.items) {
        groupTotal += group.groupWeight;
        Require(FirstOrNull(wheel.elements, [&](const LuckyGroupData& g) { return g.groupId == group.groupId; }),
                wheelKey, row, "groupId", "group " + Id(group.groupId) + " is missing from elements");
      }
      // Each group needs a positive sum of its own, even one whose groupWeight is 0.
      int total = 0;
      for (std::size_t j = 0; j < group.luckyRewardData.size(); ++j) {
        const LuckyRewardData& reward = group.luckyRewardData[j];
        std::string field = At("luckyRewardData", j) + ".";
        Require(reward.rewardWeight >= 0, wheelKey, row, field + "rewardWeight", "must not be negative");
        Require(reward.rewardType == ResourceID::Coin || reward.rewardType == ResourceID::Gem ||
                    reward.rewardType == ResourceID::ZombieKey,
                wheelKey, row, field + "rewardType", "the wheel pays Coin, Gem or ZombieKey only");
        total += reward.rewardWeight;
      }
      Require(total > 0, wheelKey, row, "luckyRewardData", "reward weights must add up to more than 0");
    }
  Require(groupTotal > 0, wheelKey, "", "items", "group weights must add up to more than 0");

  const auto& login = *configs.GetSevenDayLoginConfig();
  const auto& runes = *configs.GetRuneConfig();
  const std::string loginKey = SevenDayLoginConfig::AssetKey;
  RequireNotEmpty(!login.items.empty(), loginKey, "items");
  const auto& days = login.GetData().rewardDatas;
  Require(days.size() == 7, loginKey, "items[0]", "rewardDatas", "needs seven days");
  for (std::size_t i = 0; i < days.size(); ++i) {
    std::string field = At("rewardDatas", i) + ".";
    // Together with the length of seven this fixes the whole sequence: row 0 is day 1 and row 6 is
    // day 7.
    Require(days[i].rewardIndex == static_cast<int>(i) + 1, loginKey, "items[0]", field + "rewardIndex",
            "days must be 1 to 7 in order");
    Require(days[i].rewardMultiply > 0, loginKey, "items[0]", field + "rewardMultiply", "must be above 0");
    // Such a day needs a rune of the given rarity to pay out, so an empty rarity is refused. On
    // other days rewardRarity isn't checked.
    if (days[i].rewardType == ResourceID::RuneGacha)
      Require(!runes.GetRuneInfoByRarity(days[i].rewardRarity).empty(), loginKey, "items[0]", field + "rewardRarity",
              "no rune has this rarity");
  }

  const auto& missions = *configs.GetMissionConfig();
  const std::string missionKey = MissionConfig::AssetKey;
  RequireNotEmpty(!missions.items.empty(), missionKey, "items");
  const MissionData& mission = missions.FirstOnlyConfig();
  Require(!mission.missionsNameData.empty(), missionKey, "items[0]", "missionsNameData", "needs at least one name");
  Require(!mission.missionInfos.empty(), missionKey, "items[0]", "missionInfos", "needs at least one difficulty");
  std::set<Difficult> difficulties;
  // Rates are only held to a positive sum, not to 1 or 100, so 1, 1, 2 is as valid as 25, 25, 50.
  float rateTotal = 0;
  for (std::size_t i = 0; i < mission.missionInfos.size(); ++i) {
    const MissionInfo& info = mission.missionInfos[i];
    std::string field = At("missionInfos", i) + ".";
    Require(info.difficult != Difficult::None, missionKey, "items[0]", field + "difficult", "must not be None");
    Require(difficulties.insert(info.difficult).second, missionKey, "items[0]", field + "difficult",
            "difficulty listed twice");
    Require(!info.resourcesData.empty(), missionKey, "items[0]", field + "resourcesData", "needs at least one reward");
    Require(info.appearanceRate >= 0, missionKey, "items[0]", field + "appearanceRate", "must not be negative");
    Require(info.durationInHours > 0, missionKey, "items[0]", field + "durationInHours", "must be above 0");
    rateTotal += info.appearanceRate;
  }
  Require(rateTotal > 0, missionKey, "items[0]", "missionInfos", "appearance rates must add up to more than 0");

  const auto& talents = *configs.GetTalentDataConfig();
  const std::string talentKey = TalentDataConfig::AssetKey;
  RequireNotEmpty(!talents.items.empty(), talentKey, "items");
  RequireUniqueIds(
      talents.items, [](const TalentNodeDataConfig& n) { return n.nodeId; }, talentKey, "items", "nodeId");
  for (std::size_t i = 0; i < talents.items.size(); ++i)
    Require(!talents.items[i].accumulate.empty(), talentKey, At("items", i), "accumulate", "needs a value per level");
  // A node counts as known when its top level is above 0. The same test serves for the node itself
  // and for its prerequisites.
  auto isNode = [&](int id) { return talents.GetNodeMaxLevel(id) > 0; };
  for (std::size_t g = 0; g < talents.talentTreeConfig.size(); ++g) {
    const TalentDataTreeItemConfig& group = talents.talentTreeConfig[g];
    std::string row = At("talentTreeConfig", g);
    // This also makes the entry at g - 1 the row directly below, which the line count further down
    // depends on.
    Require(group.groupIndex == static_cast<int>(g), talentKey, row, "groupIndex", "groups are read by position");
    for (std::size_t n = 0; n < group.nodeDataItems.size(); ++n) {
      const TalentDataItemConfig& node = group.nodeDataItems[n];
      std::string field = At("nodeDataItems", n) + ".";
      Require(isNode(node.nodeId), talentKey, row, field + "nodeId", "node " + Id(node.nodeId) + " has no row");
      for (std::size_t p = 0; p < node.preTalentId.size(); ++p)
        Require(isNode(node.preTalentId[p]), talentKey, row, field + At("preTalentId", p),
                "node " + Id(node.preTalentId[p]) + " has no row");
      // The page draws one connector line per prerequisite, on the lines the node's place gives it.
      const TalentLineData place{static_cast<int>(g), static_cast<int>(group.nodeDataItems.size()),
                                 g == 0 ? 0 : static_cast<int>(talents.talentTreeConfig[g - 1].nodeDataItems.size()),
                                 static_cast<int>(n)};
      // The count depends on the node's place and on the size of its row and the row below. The
      // middle node of three in the third row, above a row of two, is described as 2, 3, 2, 1. The
      // bottom row gets 0 for the row below, so g - 1 is never evaluated at g = 0.
      const int lines = TalentHelper::CountActiveLines(place);
      Require(node.preTalentId.size() <= static_cast<std::size_t>(lines), talentKey, row, field + "preTalentId",
              "needs a connector line per prerequisite: has " + Id(static_cast<int>(node.preTalentId.size())) +
                  ", a node at its place (" + Id(place.currentNodeCount) + " in the row, " + Id(place.preNodeCount) +
                  " below) draws " + Id(lines));
    }
  }

  const auto& skills = *configs.GetSkillCommonConfig();
  const std::string skillKey = SkillCommonConfig::AssetKey;
  RequireNotEmpty(!skills.items.empty(), skillKey, "items");
  // One entry per level step: a longer list would let a skill rise past its last level row.
  const std::size_t steps = skills.items.front().fragmentRequired.size();
  // Asks for an exact match: a shorter list fails too, since the last level steps would have no
  // entry.
  Require(
      steps == static_cast<std::size_t>(Constants::MAX_SKILL_LEVEL), skillKey, At("items", 0), "fragmentRequired",
      "needs " + Id(Constants::MAX_SKILL_LEVEL) + " entries, one per level step, has " + Id(static_cast<int>(steps)));
  // Skipping a timeline pays the rewards of its ages from the current one on.
  for (const TimelineScaleData& timeline : configs.GetTimelineConfig()->timelineScaleData) {
    const auto& rewards = skills.skillResourceConfigs;
    auto found = std::find_if(rewards.begin(), rewards.end(),
                              [&](const SkillResourceConfig& r) { return r.timeline == timeline.timeline; });
    // Has to come before found is dereferenced, as end() points at no row.
    Require(found != rewards.end(), skillKey, "", "skillResourceConfigs",
            "has no skip rewards for timeline " + Id(timeline.timeline));
    // Surplus rows are accepted: a timeline of 6 ages passes with 6 or 7 rows and fails with 5. In
    // the error, the distance from begin() turns the iterator back into a row index.
    const int ages = static_cast<int>(found->configItems.size());
    Require(ages >= timeline.numberAgeInTimeline, skillKey,
            At("skillResourceConfigs", static_cast<std::size_t>(found - rewards.begin())), "configItems",
            "needs a row for each of the " + Id(timeline.numberAgeInTimeline) + " ages of timeline " +
                Id(timeline.timeline) + ", has " + Id(ages));
  }

  const auto& servers = *configs.GetApiUtilsConfigInfo();
  const std::string serverKey = ApiUtilsConfig::AssetKey;
  RequireNotEmpty(!servers.items.empty(), serverKey, "items");
  for (std::size_t i = 0; i < servers.items.size(); ++i) {
    Require(!servers.items[i].apiHost.empty(), serverKey, At("items", i), "apiHost", "needs a host");
    // Port 0 is refused because a client can't connect to it; 65535 is the largest value a 16-bit
    // port number holds.
    Require(servers.items[i].apiPort > 0 && servers.items[i].apiPort <= 65535, serverKey, At("items", i), "apiPort",
            "must be a port, 1 to 65535");
  }
}
