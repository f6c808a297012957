/*
 * Checks the popups that reveal drawn runes, skills and equipment, and the one that names a
 * collected amount. They run on a popup stack instead of the home screen, and the tests step
 * engine time by hand to look at a reveal halfway. A reveal takes its ids as popup data: the items
 * start at scale zero and grow in turn, and the close controls appear once the last has grown.
 * Closing runs the opener's callback, and after runes it also opens the offers that the user's
 * state has made due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/Data/Player.h"
#include "core/Utilities/Constants/SceneName.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "fixtures/PopupStack.h"
#include "home/Equipment/EqmInfoItemView.h"
#include "popups/Reward/CollectPopup.h"
#include "popups/Reward/EquipmentRewardPopup.h"
#include "popups/Reward/RuneRewardPopup.h"
#include "popups/Reward/SkillRewardPopup.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Skill/SkillHelper.h"
#include "widgets/Rows/RuneItemView.h"

namespace {

// The reward popups, with the offers they open standing in as probes.
class RewardPopupsTest : public fixtures::PopupStackTest {
 protected:
  RewardPopupsTest() {
    Probe({SceneName::RuneFlashSaleOnePopup, SceneName::RuneFlashSalePurplePopup, SceneName::RuneFlashSaleGoldPopup});
  }
  // True only when both controls are active, so an EXPECT_FALSE on it also passes when just one of
  // them is hidden.
  static bool CloseShown(const engine::Controller* popup) {
    return popup->closeButton->gameObject()->activeSelf() && popup->closePanel->gameObject()->activeSelf();
  }
  // Lists active items only, in child order. Skill rows that a short reveal leaves unused are
  // therefore not in the result, and its size is the number of items shown.
  static std::vector<float> Scales(const engine::Transform& container) {
    std::vector<float> scales;
    for (engine::Transform* item : container.Children())
      if (item->gameObject()->activeSelf()) scales.push_back(item->localScale.x);
    return scales;
  }
  static int RuneOf(Rarity rarity, int skip = 0) {
    // The rarity is tested first, so skip goes down only on runes that match: skip = 1 gives the
    // second rune of that rarity. Without enough matches the result is 0.
    for (const RuneInfo& rune : DesignTableOf<RuneDataConfig>().items)
      if (rune.rarity == rarity && skip-- == 0) return rune.id;
    return 0;
  }
};

TEST_F(RewardPopupsTest, TenRunesGrowOneAfterAnotherAndTheCloseControlsComeAfterTwoSeconds) {
  const int owned = RuneOf(Rarity::Grey);
  // Three fragments at level 1. Levels are stored from zero, so the card reads Level 2.
  User().CurrentRunes.Set(owned, RuneData(3, 1));  // new, level 2
  // Nine of the ten ids are the same blue rune. Repeated ids are not merged; each gets an item of
  // its own.
  std::vector<int> ids(10, RuneOf(Rarity::Blue));
  ids[0] = owned;
  auto* reveal = Open<RuneRewardPopup>(SceneName::RuneRewardPopup, ids);
  ASSERT_NE(reveal, nullptr);
  ASSERT_EQ(reveal->container->Children().size(), 10u);
  EXPECT_EQ(Scales(*reveal->container), std::vector<float>(10, 0.0f));
  EXPECT_FALSE(CloseShown(reveal));
  auto* first = reveal->container->Children()[0]->gameObject()->GetComponent<RuneItemView>();
  EXPECT_EQ(first->levelText->text, "Level 2");
  EXPECT_TRUE(first->newTagObj->activeSelf());
  EXPECT_FALSE(first->progressObject->activeSelf());

  engine.StepSeconds(1.0f);  // five items have grown, the sixth is starting
  const std::vector<float> halfway = Scales(*reveal->container);
  EXPECT_EQ(std::vector<float>(halfway.begin(), halfway.begin() + 5), std::vector<float>(5, 1.0f));
  // Starts at index 6, because the sixth item, index 5, may already have begun to grow and has no
  // certain scale.
  EXPECT_EQ(std::vector<float>(halfway.begin() + 6, halfway.end()), std::vector<float>(4, 0.0f));
  // 1.95 seconds in all. Ten items at a fifth of a second each need two, so the last is still
  // growing; the next step goes to 2.05.
  engine.StepSeconds(0.95f);
  EXPECT_FALSE(CloseShown(reveal));
  engine.StepSeconds(0.1f);
  EXPECT_TRUE(CloseShown(reveal));
  EXPECT_EQ(Scales(*reveal->container), std::vector<float>(10, 1.0f));

  // A second reveal holds only its own items, and its controls wait again.
  Open(SceneName::RuneRewardPopup, std::vector<int>{owned, owned});
  // Read through the first pointer: the popup object is used again, so the ten old items must have
  // been removed.
  EXPECT_EQ(reveal->container->Children().size(), 2u);
  EXPECT_FALSE(CloseShown(reveal));
}

TEST_F(RewardPopupsTest, ClosingARuneRevealOpensTheDueOffersAfterTheOpenersCallback) {
  struct Case {
    const char* name;
    bool firstDue, purpleDue, goldDue;
    std::vector<std::string> offers;  // the top one last
  };
  const std::vector<Case> cases = {
      {"nothing due", false, false, false, {}},
      {"first and purple", true, true, false, {"RuneFlashSaleOnePopup", "RuneFlashSalePurplePopup"}},
      {"all three", true, true, true, {"RuneFlashSaleOnePopup", "RuneFlashSalePurplePopup", "RuneFlashSaleGoldPopup"}},
  };
  for (const Case& c : cases) {
    // A new user for each case, so that offers made due in one do not carry over. Fetch User()
    // again after this line, since the old object is destroyed.
    Player::Instance().userInfo = std::make_unique<UserInfo>();
    // For a new user the first offer is due by default. Asking once uses it up, so a case without
    // it has to make this call.
    if (!c.firstDue) {
      ASSERT_TRUE(User().CanTriggerFlashSaleOne());  // the first offer was shown once before
    }
    if (c.purpleDue) User().UpdateRuneFlashSale(RuneOf(Rarity::Purple));
    if (c.goldDue) User().UpdateRuneFlashSale(RuneOf(Rarity::Gold));
    // The placeholder tells a callback that never ran from one that ran and found no popup open.
    std::vector<std::string> openAtCallback{"unset"};
    auto* reveal = Open(SceneName::RuneRewardPopup, std::vector<int>{RuneOf(Rarity::Grey)},
                        [&] { openAtCallback = PopupNames(); });
    engine.Step();
    scenes->HandleBackKey();  // before the reveal ended: the back key works at any time
    // An empty list means that the reveal was already off the stack and no offer was on it yet
    // when the callback ran. An opener may rely on that order.
    EXPECT_EQ(openAtCallback, std::vector<std::string>{}) << c.name;
    EXPECT_EQ(PopupNames(), c.offers) << c.name;
    EXPECT_TRUE(dynamic_cast<RuneRewardPopup*>(reveal)->container->Children().empty()) << c.name;
    for (const auto& popup : scenes->OpenPopups()) {
      // The purple and gold offers carry the id of the rune that made them due. The first offer
      // has no data, so ValueOr falls back to -1.
      const int expected = popup.name == SceneName::RuneFlashSalePurplePopup ? RuneOf(Rarity::Purple)
                           : popup.name == SceneName::RuneFlashSaleGoldPopup ? RuneOf(Rarity::Gold)
                                                                             : -1;
      EXPECT_EQ(popup.data.ValueOr(-1), expected) << popup.name;
    }
    while (!scenes->OpenPopups().empty()) scenes->HandleBackKey();
    engine.Step();
  }
}

TEST_F(RewardPopupsTest, ASkillRevealShowsAsManySkillsAsItHasRowsAndKeepsItsListWithoutData) {
  const int freeze = static_cast<int>(SkillType::Freeze);
  User().UnlockSkills.Set(freeze, SkillData(0, 4));
  std::vector<int> ids;
  // Two ids more than the popup has rows, running from 1 to 8 and then starting again.
  for (int i = 0; i < SkillRewardPopup::Rows + 2; ++i) ids.push_back(1 + i % 8);
  auto* reveal = Open<SkillRewardPopup>(SceneName::SkillRewardPopup, ids);
  ASSERT_NE(reveal, nullptr);
  ASSERT_EQ(reveal->skillItemViews.size(), static_cast<std::size_t>(SkillRewardPopup::Rows));
  EXPECT_EQ(Scales(*reveal->container), std::vector<float>(SkillRewardPopup::Rows, 0.0f));
  for (int i = 0; i < SkillRewardPopup::Rows; ++i) {
    SkillItemView* row = reveal->skillItemViews[static_cast<std::size_t>(i)].Get();
    EXPECT_EQ(row->SkillId(), ids[static_cast<std::size_t>(i)]);
    EXPECT_EQ(row->skillIcon->sprite.name, SkillHelper::GetSkillIconName(ids[static_cast<std::size_t>(i)]));
    EXPECT_EQ(row->levelText->text, "Level 1");  // a reward card shows the first level
    // Only freeze has an entry in the save, and that entry is new. The other skills have none and
    // so show no mark.
    EXPECT_EQ(row->newTagObject->activeSelf(), ids[static_cast<std::size_t>(i)] == freeze);
  }
  EXPECT_FALSE(CloseShown(reveal));
  // The time for all rows to grow one after another, with a small margin so that the end of the
  // last one is surely past.
  engine.StepSeconds(SkillRewardPopup::Rows * RewardReveal::ItemSeconds + 0.05f);
  EXPECT_TRUE(CloseShown(reveal));
  EXPECT_EQ(Scales(*reveal->container), std::vector<float>(SkillRewardPopup::Rows, 1.0f));

  scenes->HandleBackKey();
  EXPECT_TRUE(PopupNames().empty());
  Open(SceneName::SkillRewardPopup);  // no data: the last draw again
  // The popup keeps the whole list, including the two ids that had no row, and reveals it from the
  // start with the controls hidden again.
  EXPECT_EQ(reveal->SkillIDs(), ids);
  EXPECT_FALSE(CloseShown(reveal));
  scenes->HandleBackKey();
  Open(SceneName::SkillRewardPopup, std::vector<int>{freeze, freeze, 3});
  // The same rows serve every reveal. Those beyond the third are switched off, and the repeated
  // freeze still takes two.
  EXPECT_EQ(Scales(*reveal->container).size(), 3u);
  engine.StepSeconds(3 * RewardReveal::ItemSeconds + 0.05f);
  EXPECT_TRUE(CloseShown(reveal));

  // A reveal of nothing can still be closed.
  scenes->HandleBackKey();
  Open(SceneName::SkillRewardPopup, std::vector<int>{});
  EXPECT_TRUE(Scales(*reveal->container).empty());
  // With no item to grow there is nothing to wait for, so the controls appear within two frames.
  engine.StepFrames(2);
  EXPECT_TRUE(CloseShown(reveal));
}

TEST_F(RewardPopupsTest, AClosedRevealsLateEndDoesNotShowTheControlsOfTheNextOne) {
  auto* reveal = Open<SkillRewardPopup>(SceneName::SkillRewardPopup, std::vector<int>{1, 2, 3, 4, 5});
  engine.StepSeconds(0.5f);
  // Closed halfway: five items need about a second and half of it has passed, so the end of this
  // reveal is still pending when the next one opens.
  scenes->HandleBackKey();
  Open(SceneName::SkillRewardPopup, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2});
  engine.StepSeconds(1.0f);  // the first reveal would have ended by now
  EXPECT_FALSE(CloseShown(reveal));
  // 2.1 seconds after the second opening, its own end has come and shows the controls.
  engine.StepSeconds(1.1f);
  EXPECT_TRUE(CloseShown(reveal));
}

TEST_F(RewardPopupsTest, EquipmentRevealCardsGrowInTurnAndGoWithTheBackKey) {
  const auto& items = DesignTableOf<EquipmentDataConfig>().items;
  ASSERT_GE(items.size(), 2u);
  const int first = items[0].id;
  const int again = items[1].id;
  User().userEquipmentData.OwnedEquipments.Set(first, EqmData(0, 0, false));  // the first copy, just drawn
  // Level 2 is stored and shown as Level 3. Unlike the first item, this one is not a first copy,
  // so its card has no new mark.
  User().userEquipmentData.OwnedEquipments.Set(again, EqmData(3, 2, false));
  int closed = 0;
  // The second item is listed twice and gets two cards, so three cards stand for two pieces of
  // equipment.
  auto* reveal = Open<EquipmentRewardPopup>(SceneName::EquipmentRewardPopup, std::vector<int>{first, again, again},
                                            [&] { ++closed; });
  ASSERT_NE(reveal, nullptr);
  ASSERT_EQ(reveal->container->Children().size(), 3u);
  EXPECT_EQ(Scales(*reveal->container), std::vector<float>(3, 0.0f));
  engine.StepFrames(2);
  std::vector<EqmInfoItemView*> cards;
  for (engine::Transform* item : reveal->container->Children())
    cards.push_back(item->gameObject()->GetComponent<EqmInfoItemView>());
  EXPECT_TRUE(cards[0]->newTagObj->activeSelf());
  EXPECT_FALSE(cards[1]->newTagObj->activeSelf());
  EXPECT_EQ(cards[1]->levelText->text, "Level 3");
  EXPECT_FALSE(cards[1]->progressObject->activeSelf());
  // In a reveal the card is for display only, so its own button must not react to taps.
  EXPECT_FALSE(cards[1]->buttonClick->interactable);
  EXPECT_FALSE(CloseShown(reveal));
  engine.StepSeconds(3 * RewardReveal::ItemSeconds + 0.05f);
  EXPECT_TRUE(CloseShown(reveal));
  EXPECT_EQ(Scales(*reveal->container), std::vector<float>(3, 1.0f));

  // Closing clears the cards at once and calls the opener back exactly once.
  ASSERT_TRUE(reveal->closeButton->Click());
  EXPECT_TRUE(reveal->container->Children().empty());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(PopupNames().empty());  // no offers after equipment
}

TEST_F(RewardPopupsTest, CollectShowsTheTitleAndAmountOfItsFiveResources) {
  struct Case {
    ResourceID type;
    std::string title, value;
  };
  // Each text is a sprite tag, with a size that suits the icon, followed by the plain amount. The
  // gem uses 80% where the others use 180%, and both kinds of key share sprite 6.
  const std::vector<Case> cases = {
      {ResourceID::Coin, "Coins collected", "<size=180%><sprite index=0></size>1500"},
      {ResourceID::Gem, "Gems collected", "<size=80%><sprite index=1></size>1500"},
      {ResourceID::ZombieKey, "Zombie keys collected", "<size=180%><sprite index=6></size>1500"},
      {ResourceID::TalentToken, "Talent tokens collected", "<size=180%><sprite index=10></size>1500"},
      {ResourceID::LegendKey, "Legend keys collected", "<size=180%><sprite index=6></size>1500"},
  };
  for (const Case& c : cases) {
    auto* collect = Open<CollectPopup>(SceneName::CollectPopup, ResourceData{c.type, 1500});
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->titleText->text, c.title);
    EXPECT_EQ(collect->resValueText->text, c.value);
    EXPECT_TRUE(collect->collectButton->Click());
    EXPECT_TRUE(PopupNames().empty()) << c.title;
  }
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 0);  // the opener grants, not the popup

  // Any other resource is refused: no text, the last amount not shown again, the button still closes.
  engine::LogCapture log;
  auto* collect = Open<CollectPopup>(SceneName::CollectPopup, ResourceData{ResourceID::Essence, 40});
  // Opening returned normally with the refusal in the log, whereas a direct call to ReloadUI lets
  // the exception out.
  EXPECT_THROW(collect->ReloadUI(), std::out_of_range);
  // The case before left its title and amount in this popup, so empty texts prove that they were
  // cleared.
  EXPECT_EQ(collect->titleText->text, "");
  EXPECT_EQ(collect->resValueText->text, "");
  EXPECT_TRUE(log.Contains("no collect text for resource 2100006"));
  EXPECT_TRUE(collect->collectButton->Click());
  EXPECT_TRUE(PopupNames().empty());
}

}  // namespace
