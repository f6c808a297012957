/*
 * Pins down key strings and the rules that pick a tip or a sound. The first test compares
 * constants with literal text, because several keys read differently from their C++ names and a
 * rename must not alter them. The second checks fixed choices directly and random ones by
 * collecting many draws into sets.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Constants/TipsKey.h"
#include "engine/core/Engine.h"

namespace {

TEST(ConstantsTest, KeysThatDifferFromTheirNames) {
  EXPECT_EQ(NT::UpdateVisualHpBar, "DamageEvent");
  EXPECT_EQ(NT::QuestChange, "UpdateQuestUI");
  EXPECT_EQ(NT::UpdateSpeedUpTimer, "UpdateSpeedUpUI");
  EXPECT_EQ(NT::UpdateSpeedUpAds, "UpdateSpeedUpAdsUI");
  EXPECT_EQ(NT::UpdateSpeedToggle, "UpdateSpeedToggleUI");
  EXPECT_EQ(NT::DisplayInternetRequiredPopup, "DisplayInternetRequired");
  EXPECT_EQ(NT::UpdateResource, "UpdateResource");
  EXPECT_EQ(NT::TutorialActive, "active_");
  EXPECT_EQ(SceneName::LoadingScene, "LoadDataScene");
  EXPECT_EQ(SceneName::LuckyWheelCollectPopup, "CollectLuckyWheel");
  EXPECT_EQ(SceneName::InternetRequiredPopup, "InternetRequiredPopup");
  EXPECT_EQ(HashTableData::ResourceID, "id");
  EXPECT_EQ(HashTableData::TargetValue, "tg_value");
  EXPECT_EQ(SoundName::UPGRADE, "Buy_Upgrade_Finish_Quest");
  EXPECT_EQ(Constants::STAT_PERCENTAGE.front(), StatType::BlockChance);
  EXPECT_EQ(Constants::MONSTER_EVENT_TIME_DURATION, 604800);
}

TEST(TipsKeyTest, SelectionRules) {
  engine::Engine e;
  // For these counts the number in the key is one higher than the argument: 3 gives tip_4_lose and
  // 5 gives tip_6_lose.
  EXPECT_EQ(TipsKey::GetKeyTipLose(3), "tip_4_lose");
  EXPECT_EQ(TipsKey::GetKeyTipLose(5), "tip_6_lose");
  EXPECT_EQ(TipsKey::GetKeyTipLose(7), "tip_shop");
  EXPECT_EQ(TipsKey::GetKeyTipWin(1, 1), "tip_first_win");
  EXPECT_EQ(TipsKey::GetKeyTipWin(3, 1), "tip_third_win");
  // A win is keyed by age and timline, and age 3 gives the second-win tip; a loss is keyed by
  // battleCount, so 4 gives tip_5_lose.
  EXPECT_EQ(TipsKey::GetKeyTips({.isWin = true, .age = 3, .timline = 1, .battleCount = 9}), "tip_second_win");
  EXPECT_EQ(TipsKey::GetKeyTips({.isWin = false, .age = 3, .timline = 1, .battleCount = 4}), "tip_5_lose");
  std::set<std::string_view> six, other, win;
  // 400 draws leave ample room for each key of a random pool to turn up at least once.
  for (int k = 0; k < 400; ++k) {
    six.insert(TipsKey::GetKeyTipLose(6));
    other.insert(TipsKey::GetKeyTipLose(k % 2 ? 2 : 8));
    win.insert(TipsKey::GetKeyTipWin(1, 2));
  }
  EXPECT_EQ(six.size(), 12u);
  EXPECT_FALSE(six.count("tip_shop"));
  EXPECT_EQ(other.size(), 13u);
  EXPECT_EQ(win, (std::set<std::string_view>{"tip_win_1", "tip_win_2", "tip_win_3"}));
  // The scripted draw is a zero-based index, so 1 selects the second sound.
  e.random().ScriptInts({1});
  EXPECT_EQ(SoundName::BaseHitSound(), "Base_Hit_2");
}

}  // namespace
