#pragma once
#include <vector>

#include "core/Data/QuestType.h"
#include "core/Data/ResourceData.h"
#include "rules/GameData/BaseConfig.h"

// Only the first row is read.
struct QuestCommonConfig {
  // The watch-an-ad quest added to every daily list.
  int questAds = 0;
  // Length of the daily list, the ad quest included.
  int numberDailyQuest = 0;
  // Put first in the list while the player has completed no quest.
  int questCoinFirstGame = 0;
  // The daily quests drawn from.
  std::vector<int> questRandom;

  static QuestCommonConfig Read(const TableReader& r) {
    return {r.Int("questAds"), r.Int("numberDailyQuest"), r.Int("questCoinFirstGame"), r.IntArray("questRandom")};
  }
};

struct QuestConfigElement {
  int id = 0;
  QuestType questType = QuestType::None;
  // The amount to reach when > 0; otherwise computed from the player's state.
  int fixedRequired = 0;
  ResourceData resourceData;
  // Event quests completed together with this one by the repair of old event records.
  std::vector<int> checkFinish;

  static QuestConfigElement Read(const TableReader& r) {
    return {r.Int("id"), r.Enum<QuestType>("questType"), r.Int("fixedRequired"), r.Resource("resourceData"),
            r.IntArray("checkFinish")};
  }
};

// `elements`: the daily quests; `eventElements`: the monster-event quests.
class QuestDataConfig : public BaseConfig<QuestCommonConfig> {
 public:
  static constexpr const char* AssetKey = "GameData.QuestDataConfig";

  std::vector<QuestConfigElement> elements;
  std::vector<QuestConfigElement> eventElements;

 protected:
  void ReadMore(const TableReader& root) override {
    elements = root.Rows("elements", &QuestConfigElement::Read);
    eventElements = root.Rows("eventElements", &QuestConfigElement::Read);
  }
};
