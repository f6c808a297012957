/*
 * Drives the boss, zombie and legend dungeon popups inside a running game and checks what they
 * show, what a tap spends and which screen follows. A Holding describes the player's entries and
 * stages; Open writes it into the user's data, shows the popup and taps back to the wanted stage,
 * so the data is in place before the popup reads it. The boss and zombie popups share one table of
 * button cases, run by ExpectButtonTable. Further tests follow an entry by key, by ad or by
 * auto-complete into balances, stage indices and posted notifications.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/GameServices/GameServices.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "fixtures/ScreenFixture.h"
#include "modes/Dungeon/BossModeInfoPopup.h"
#include "modes/Dungeon/LegendModeInfoPopup.h"
#include "modes/Dungeon/ZombieModeInfoPopup.h"
#include "modes/Scenes/DungeonScene/BossScene.h"
#include "modes/Scenes/DungeonScene/ZombieScene.h"
#include "rules/Stat/StatHelper.h"
#include "services/Mediation/AdsManager.h"

namespace {

// Keys under which Open stores the skip talent. A case with the talent has to pass the node of its
// own dungeon, because Open's default of 0 is neither of them.
constexpr int ZombieSkipNode = 13;
constexpr int BossSkipNode = 14;
constexpr const char* Blue = "sprite-ui-btn-blue";
constexpr const char* Grey = "sprite-ui-btn-grey";

// What a player holds for one dungeon when its popup opens: keys, free ad entries, the skip talent, the completion
// flag, and the stages (highest reached; how many stages below it are selected with the previous arrow).
struct Holding {
  // The defaults let a test pass empty braces when the entries don't matter: one key, no ads,
  // stage 3 selected. Cases fill these fields by position, so a change of their order would
  // silently change the cases.
  std::int64_t keys = 1;
  int ads = 0;
  bool talent = false;
  bool complete = false;
  int highest = 3;
  // With highest 3 and older 2 the popup ends on stage 1. Keep it below highest: Open doesn't
  // check whether its taps on the previous arrow landed.
  int older = 0;
};

class DungeonPopupsTest : public fixtures::ScreenTest {
 protected:
  DungeonPopupsTest() { StubPopups({SceneName::SkipTimelinePopup}); }

  void SetUp() override {
    StartGame([](UserInfo& user) { user.CurrentTimeLine = 15; });
  }

  // The holding given to the dungeon of `mode`, then its popup opened from nothing and `older` previous taps.
  template <class Popup>
  Popup* Open(const DungeonMode& mode, const Holding& h, int skipNode = 0) {
    // The popup type appears only in the return type, so callers have to name it. The order
    // matters: the user's data is written first, and only then is the popup shown and its arrow
    // tapped.
    UserInfo& user = User();
    user.SetResource(mode.Data().dailyResData.resourceType, h.keys);
    user.DungeonAdsSaveData.Set(mode.ModeId(), DungeonAdsData(h.ads));
    // Cleared for each call, because several popups are opened within one game and a talent from
    // the former case would otherwise carry over.
    user.TalentData = {};
    if (h.talent) user.TalentData.Set(skipNode, TalentNodeData(1, 0));
    // The talents were changed directly in the user's data, so stats cached for the former case
    // must not be reused.
    StatHelper::ResetCache();
    // isComplete and highestStage are pointers to members of UserInfo, which lets the same two
    // lines write the flag and the stage of whichever dungeon the mode describes.
    user.*mode.isComplete = h.complete;
    user.*mode.highestStage = h.highest;
    root->ShowPopup(std::string(mode.infoPopup));
    Frame();
    auto* popup = root->Find<Popup>(std::string(mode.infoPopup));
    // Each tap selects one stage lower: highest 15 and older 1 leaves stage 14, which the popup
    // shows as 2-4.
    for (int i = 0; i < h.older; ++i) Tap(popup->previousButton.Get());
    return popup;
  }
  void Frame() { Pass(Seconds(engine::Engine::kDefaultDelta)); }
  // A null widget counts as hidden, so a check for a hidden widget also passes when there is none.
  static bool Shown(const engine::Component* widget) { return widget && widget->gameObject()->activeSelf(); }
  static std::string SpriteOf(const engine::Button* button) { return button->image()->sprite.name; }
  std::int64_t Balance(ResourceID id) const { return User().GetResource(id); }
};

// One row of the button table of the popups with a skip talent.
struct ButtonCase {
  const char* name;
  Holding holding;
  // The two buttons exclude each other. False means that auto-complete stands in place of enter,
  // and sprite and interactable then describe auto-complete.
  bool enterShown;
  const char* sprite;
  bool interactable;
  // May hold {daily} or {free}, which Expand fills in from the dungeon's data.
  std::string required;  // after the key icon's or the ad icon's markup
  bool byAd;
};

// Rows give keys, ads, talent, complete, highest and older in that order. Auto-complete is
// expected only with the talent, and then for an older stage or a completed dungeon: 1, 0, true,
// false, 3, 1 selects stage 2 of 3 and qualifies, while the same row with older 0 does not. Having
// no entries turns the chosen button grey but doesn't change which one is chosen.
const std::vector<ButtonCase>& ButtonCases() {
  static const std::vector<ButtonCase> cases = {
      {"no talent: enter at the highest stage", {1, 0, false, false, 3, 0}, true, Blue, true, " 1/{daily}", false},
      {"no talent: enter on an older stage too", {1, 0, false, true, 3, 2}, true, Blue, true, " 1/{daily}", false},
      {"talent, older stage: auto-complete", {1, 0, true, false, 3, 1}, false, Blue, true, " 1/{daily}", false},
      {"talent, highest stage, not complete: enter", {1, 0, true, false, 3, 0}, true, Blue, true, " 1/{daily}", false},
      {"talent, highest stage, complete: auto-complete",
       {1, 0, true, true, 3, 0},
       false,
       Blue,
       true,
       " 1/{daily}",
       false},
      {"nothing left: grey", {0, 0, false, false, 3, 0}, true, Grey, false, " 0/{daily}", false},
      {"talent, nothing left: grey auto-complete", {0, 0, true, true, 3, 0}, false, Grey, false, " 0/{daily}", false},
      {"ad entries only", {0, 2, false, false, 3, 0}, true, Blue, true, "   2/{free}", true},
      {"a key wins over ad entries", {1, 2, false, false, 3, 0}, true, Blue, true, " 1/{daily}", false},
      {"keys above the daily count", {5, 0, false, false, 3, 0}, true, Blue, true, " 5/{daily}", false},
  };
  return cases;
}

// Keeps the table free of the design data's counts: with a daily value of 3, " 1/{daily}" becomes
// " 1/3". Only the first occurrence of a token is replaced, and a text without tokens comes back
// unchanged.
std::string Expand(std::string text, const DungeonModeData& data) {
  // A token that isn't found gives npos, and replace would throw for that position, so the search
  // result is tested first.
  for (auto [token, value] : {std::pair<std::string, std::int64_t>{"{daily}", data.dailyResData.value},
                              std::pair<std::string, std::int64_t>{"{free}", data.freeAdsNumber}})
    if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), std::to_string(value));
  return text;
}

// Runs the rows of ButtonCases against one kind of popup. `open` takes the mode, the holding and
// the skip node and returns the concrete popup type, so the template needs only matching member
// names and no common base. keySprite is the icon index of that dungeon's key. The function must
// stay void, because ASSERT_NE returns from it on failure.
template <class Open>
void ExpectButtonTable(Open open, const DungeonMode& mode, int skipNode, int keySprite) {
  for (const ButtonCase& c : ButtonCases()) {
    auto* popup = open(mode, c.holding, skipNode);
    ASSERT_NE(popup, nullptr) << c.name;
    engine::Button* enter = popup->enterButton.Get();
    engine::Button* autoComplete = popup->autoCompleteButton.Get();
    EXPECT_EQ(enter->gameObject()->activeSelf(), c.enterShown) << c.name;
    EXPECT_EQ(autoComplete->gameObject()->activeSelf(), !c.enterShown) << c.name;
    // Only the visible button is compared for sprite and state; the table says nothing about the
    // hidden one.
    engine::Button* target = c.enterShown ? enter : autoComplete;
    EXPECT_EQ(target->image()->sprite.name, c.sprite) << c.name;
    EXPECT_EQ(target->interactable, c.interactable) << c.name;
    // Ad rows expect icon 3 in both dungeons, key rows the icon passed in. A zombie row with one
    // key and a daily value of 3 expects icon 12 followed by " 1/3".
    const std::string icon = "<size=180%><sprite index=" + std::to_string(c.byAd ? 3 : keySprite) + "></size>";
    EXPECT_EQ(popup->requiredText->text, icon + Expand(c.required, mode.Data())) << c.name;
    // The selection must also reach the mode itself and not just the popup: highest 3 and older 2
    // has to give stage 1.
    EXPECT_EQ(mode.CurrentStage(), c.holding.highest - c.holding.older) << c.name;
  }
}

TEST_F(DungeonPopupsTest, BossButtonsFollowTheEntriesTheSkipTalentTheStageAndTheCompletionFlag) {
  // The generic lambda fixes the popup type that Open can't deduce and forwards the rest,
  // including the skip node.
  ExpectButtonTable([this](auto&&... a) { return Open<BossModeInfoPopup>(a...); }, DungeonMode::Boss(), BossSkipNode,
                    6);
}

TEST_F(DungeonPopupsTest, ZombieButtonsFollowTheEntriesTheSkipTalentTheStageAndTheCompletionFlag) {
  ExpectButtonTable([this](auto&&... a) { return Open<ZombieModeInfoPopup>(a...); }, DungeonMode::Zombie(),
                    ZombieSkipNode, 12);
}

// Chapters hold ten stages, so stage 10 reads 1-10, stage 11 reads 2-1 and stage 15 reads 2-5. The
// previous arrow hides on stage 1 and the next arrow on the highest stage reached; a player who
// has reached only stage 1 sees neither.
TEST_F(DungeonPopupsTest, TheLevelTextIsChapterAndStageAndTheArrowsHideAtTheEnds) {
  struct Case {
    int highest, older;
    std::string level;
    bool previous, next;
  };
  for (const Case& c : std::vector<Case>{{1, 0, "1-1", false, false},
                                         {3, 0, "1-3", true, false},
                                         {3, 2, "1-1", false, true},
                                         {10, 0, "1-10", true, false},
                                         {11, 0, "2-1", true, false},
                                         {15, 0, "2-5", true, false},
                                         {15, 1, "2-4", true, true}}) {
    auto* popup = Open<ZombieModeInfoPopup>(DungeonMode::Zombie(), {1, 0, false, false, c.highest, c.older});
    const std::string name = std::to_string(c.highest) + " less " + std::to_string(c.older);
    EXPECT_EQ(popup->levelText->text, c.level) << name;
    EXPECT_EQ(Shown(popup->previousButton.Get()), c.previous) << name;
    EXPECT_EQ(Shown(popup->nextButton.Get()), c.next) << name;
  }
  auto* boss = Open<BossModeInfoPopup>(DungeonMode::Boss(), {1, 0, false, false, 10, 0});
  EXPECT_EQ(boss->levelText->text, "1-10");
  EXPECT_EQ(boss->rewardText->text,
            "Drops " + std::to_string(DungeonMode::Boss().Stage().rewardData.value) + " equipment");
  // On the highest stage the next button takes no tap, so the stage stays 10. The previous tap
  // then moves both the text and the saved index to 9.
  ASSERT_TRUE(Tap(boss->nextButton.Get()) == false);
  ASSERT_TRUE(Tap(boss->previousButton.Get()));
  EXPECT_EQ(boss->levelText->text, "1-9");
  EXPECT_EQ(User().curBossAgeIndex, 9);
  // Opening again starts from the highest stage.
  boss = Open<BossModeInfoPopup>(DungeonMode::Boss(), {1, 0, false, false, 10, 0});
  EXPECT_EQ(User().curBossAgeIndex, 10);
  ASSERT_TRUE(Tap(boss->gachaRateButton.Get()));
  EXPECT_EQ(OpenPopupNames().back(), "EqmGachaRatePopup");
}

// Highest 3 and older 1 opens on stage 2, where the enter button, reward and entry count are
// missing while the chapter's name and description remain. One tap on next reaches stage 3 and
// brings the offer back. The count reads 1/2 for a key, 1/1 for an ad entry and 0/2 with neither,
// so an empty holding falls back to the key count.
TEST_F(DungeonPopupsTest, LegendOffersOnlyItsHighestStageWithItsRewardAndTheEntriesLeft) {
  const DungeonMode& mode = DungeonMode::Legend();
  auto* popup = Open<LegendModeInfoPopup>(mode, {1, 0, false, false, 3, 1});
  EXPECT_FALSE(Shown(popup->enterButton.Get()));
  EXPECT_EQ(popup->rewardText->text, "");
  EXPECT_EQ(popup->requiredText->text, "");
  EXPECT_FALSE(Shown(popup->requireIcon.Get()));
  EXPECT_EQ(popup->chapterName->text, "The Forgotten Arena");
  EXPECT_EQ(popup->chapterDescription->text, "Champions of old rise to test your army.");
  // The texts are there after the first frame, but the chapter icon is given a little time before
  // it is read.
  Pass(Seconds(0.1));
  EXPECT_EQ(popup->chapterIcon->sprite.name, "legend_chapter_1_icon");

  ASSERT_TRUE(Tap(popup->nextButton.Get()));
  ASSERT_TRUE(Shown(popup->enterButton.Get()));
  EXPECT_EQ(SpriteOf(popup->enterButton.Get()), Blue);
  EXPECT_EQ(popup->rewardText->text,
            "Reward: " + std::to_string(mode.Stage().rewardData.value) + " <size=180%><sprite index=10></size>");
  EXPECT_EQ(popup->requiredText->text, "1/2");
  EXPECT_EQ(popup->requireIcon->sprite, popup->requireIcons[0]);

  // Without a key the ad entry takes over, and the icon changes from element 0 of requireIcons to
  // element 1.
  popup = Open<LegendModeInfoPopup>(mode, {0, 1, false, false, 3, 0});
  EXPECT_EQ(popup->requiredText->text, "1/1");
  EXPECT_EQ(popup->requireIcon->sprite, popup->requireIcons[1]);
  popup = Open<LegendModeInfoPopup>(mode, {0, 0, false, false, 3, 0});
  EXPECT_EQ(popup->requiredText->text, "0/2");
  EXPECT_EQ(SpriteOf(popup->enterButton.Get()), Grey);
  EXPECT_FALSE(popup->enterButton->interactable);
}

// Four ways to close, each from a newly opened popup, must end alike: no popup open and this one
// no longer shown.
TEST_F(DungeonPopupsTest, TheLegendPopupClosesByItsClosePopupItsCloseControlsAndTheBackKey) {
  const std::function<void(LegendModeInfoPopup&)> ways[] = {
      [](LegendModeInfoPopup& p) { p.ClosePopup(); },
      [this](LegendModeInfoPopup& p) { EXPECT_TRUE(Tap(p.closeButton.Get())); },
      [this](LegendModeInfoPopup& p) { EXPECT_TRUE(Tap(p.closePanel.Get())); },
      [this](LegendModeInfoPopup&) { root->HandleBackKey(); },
  };
  for (std::size_t i = 0; i < std::size(ways); ++i) {
    // The checks are the same for each way, so the index in the failure message is what tells them
    // apart.
    SCOPED_TRACE(i);
    auto* popup = Open<LegendModeInfoPopup>(DungeonMode::Legend(), {});
    ASSERT_TRUE(root->IsPopupOpen(std::string(SceneName::LegendModeInfoPopup)));
    ways[i](*popup);
    popup->ClosePopup();  // a second close of a closed popup changes nothing
    Frame();
    EXPECT_TRUE(OpenPopupNames().empty());
    EXPECT_FALSE(popup->IsShown());
  }
}

// A key and two ad entries are held, and the key wins. Entering takes neither: the balance stays 1
// and the ad count 2, and the scene only learns the kind of entry. Highest 3 less one gives stage
// 2, which has to survive the change of screen.
TEST_F(DungeonPopupsTest, EnteringByKeySpendsNothingAndTheScreenKnowsItWasAKeyEntry) {
  auto* popup = Open<ZombieModeInfoPopup>(DungeonMode::Zombie(), {1, 2, false, false, 3, 1});
  ASSERT_TRUE(Tap(popup->enterButton.Get()));
  Frame();
  EXPECT_EQ(root->CurrentScreenName(), SceneName::ZombieScene);
  EXPECT_TRUE(OpenPopupNames().empty());
  EXPECT_EQ(GameServices::Instance().gameState(), GameState::Zombie);
  EXPECT_EQ(Balance(ResourceID::ZombieKey), 1);
  EXPECT_EQ(User().GetCurrentAdsNumber(4101), 2);
  EXPECT_EQ(root->Find<ZombieScene>(std::string(SceneName::ZombieScene))->entry(), DungeonEntry::Key);
  EXPECT_EQ(User().curZombieAgeIndex, 2) << "the older stage selected is the one played";
}

// No ad fills from the start-up on.
class DungeonPopupsNoAdTest : public DungeonPopupsTest {
 protected:
  // The constructor runs before SetUp starts the game, so even the first ad request goes unfilled.
  DungeonPopupsNoAdTest() { ads->fills = false; }
};

// No keys and one ad entry leave only the ad path. Without an ad the tap brings a toast, and the
// entry, the popup and the home screen stay as they were. Once an ad is ready, a tap in the same
// open popup spends the entry, 1 to 0, and leads to the boss screen.
TEST_F(DungeonPopupsNoAdTest, EnteringByAdSpendsTheAdEntryWhenTheAdPaysAndNothingWhenNoAdIsReady) {
  auto* popup = Open<BossModeInfoPopup>(DungeonMode::Boss(), {0, 1, false, false, 3, 0});
  ASSERT_TRUE(Tap(popup->enterButton.Get()));
  Pass(Seconds(0.5));
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"The ad is not available right now."});
  EXPECT_EQ(User().GetCurrentAdsNumber(4103), 1);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"BossModeInfoPopup"});
  EXPECT_EQ(root->CurrentScreenName(), SceneName::HomeScene);

  ads->fills = true;
  // Allowing fills doesn't make an ad ready at once. Tapping before one is available would meet
  // the same refusal as above.
  ASSERT_TRUE(engine.StepUntil([] { return AdsManager::Instance()->IsRewardAdsAvailable(); }, 60 * 60));
  ASSERT_TRUE(Tap(popup->enterButton.Get()));
  ASSERT_TRUE(engine.StepUntil([&] { return root->CurrentScreenName() == SceneName::BossScene; }, 60));
  EXPECT_EQ(User().GetCurrentAdsNumber(4103), 0);
  EXPECT_EQ(root->Find<BossScene>(std::string(SceneName::BossScene))->entry(), DungeonEntry::Ad);
  EXPECT_EQ(GameServices::Instance().gameState(), GameState::Boss);
}

// With -1 keys the ad entry is not used either. The button still accepts the tap, so the refusal
// happens after it: the ad count stays 1 and the home screen stays current.
TEST_F(DungeonPopupsTest, ANegativeKeyBalanceAllowsNeitherEntryPath) {
  auto* popup = Open<ZombieModeInfoPopup>(DungeonMode::Zombie(), {-1, 1, false, false, 3, 0});
  ASSERT_TRUE(Tap(popup->enterButton.Get()));
  Pass(Seconds(0.5));
  EXPECT_EQ(User().GetCurrentAdsNumber(4101), 1);
  EXPECT_EQ(root->CurrentScreenName(), SceneName::HomeScene);
}

// Auto-complete of an older stage, by key or by ad entry: one entry spent, that stage's reward, both stage indices
// kept, and "UpdateDungeonUI" posted after the spend.
TEST_F(DungeonPopupsTest, AutoCompleteSpendsOneEntryGrantsTheSelectedStageAndKeepsTheStages) {
  // Records the key balance at the moment of each post, which proves the order: a post ahead of
  // the spend would record 2 instead of 1, and a second post would add an element.
  std::vector<std::int64_t> keysAtPost;
  int tag = 0;
  // The subscription is identified by `this` and the address of tag, which is why the removal
  // below can pass an empty callback. It must be removed before the test returns, because the
  // callback refers to the local keysAtPost.
  NotificationCenter::Instance().Add(
      NT::UpdateDungeonUI, UpdateDelegator(this, &tag, [&] { keysAtPost.push_back(Balance(ResourceID::ZombieKey)); }));
  const DungeonMode& zombie = DungeonMode::Zombie();
  auto* popup = Open<ZombieModeInfoPopup>(zombie, {2, 0, true, false, 3, 1}, ZombieSkipNode);
  // Read after Open, when stage 2 of 3 is selected, so this is the reward of the older stage and
  // not of the highest.
  const std::int64_t reward = zombie.Stage().rewardData.value;
  const std::int64_t gems = Balance(ResourceID::Gem);
  ASSERT_TRUE(Tap(popup->autoCompleteButton.Get()));
  EXPECT_EQ(Balance(ResourceID::ZombieKey), 1);
  EXPECT_EQ(keysAtPost, std::vector<std::int64_t>{1});
  EXPECT_EQ(Balance(ResourceID::Gem), gems + reward);
  EXPECT_EQ(User().curZombieAgeIndex, 2);
  EXPECT_EQ(User().HighestZombieAgeIndex, 3);
  EXPECT_EQ(popup->requiredText->text, "<size=180%><sprite index=12></size> 1/3");
  EXPECT_EQ(ResourceVisualDisplayer::Instance()->IdleIcons(), ResourceVisualDisplayer::PoolSize - 10)
      << "ten icons fly";
  NotificationCenter::Instance().Remove(NT::UpdateDungeonUI, UpdateDelegator(this, &tag, [] {}));

  const DungeonMode& boss = DungeonMode::Boss();
  // This time there is no key and one ad entry. Two previous taps from stage 3 select stage 1,
  // which is auto-completed through an ad.
  auto* bossPopup = Open<BossModeInfoPopup>(boss, {0, 1, true, false, 3, 2}, BossSkipNode);
  ASSERT_TRUE(Tap(bossPopup->autoCompleteButton.Get()));
  ASSERT_TRUE(engine.StepUntil([&] { return root->IsPopupOpen(std::string(SceneName::EquipmentRewardPopup)); }, 60));
  EXPECT_EQ(User().GetCurrentAdsNumber(4103), 0);
  // The loop below would pass on an empty list, so the list has to be checked first.
  EXPECT_FALSE(User()._eqmRewardIDs.empty());
  for (int id : User()._eqmRewardIDs) EXPECT_TRUE(User().OwnedEquipments().Contains(id)) << id;
  EXPECT_EQ(User().curBossAgeIndex, 1);
  EXPECT_EQ(User().HighestBossAgeIndex, 3);
}

// Showing the popup with a ResourceData only plays the flight of a reward already granted, so the
// balance must not move. Zombie rewards fly ten icons even for a value of 5; legend rewards fly
// one per unit up to ten, so 5 gives 5 and 30 gives 10. Zero and negative values fly none.
TEST_F(DungeonPopupsTest, AWonRewardOnlyFliesInTenZombieIconsAtMostTenLegendIconsAndNoneForNothing) {
  struct Case {
    const DungeonMode& mode;
    std::int64_t value;
    int icons;
  };
  for (const Case& c : std::vector<Case>{{DungeonMode::Zombie(), 5, 10},
                                         {DungeonMode::Legend(), 5, 5},
                                         {DungeonMode::Legend(), 30, 10},
                                         {DungeonMode::Zombie(), 0, 0},
                                         {DungeonMode::Legend(), -2, 0}}) {
    // Icons still flying from the former case would be missing from the pool and be counted for
    // this one.
    Pass(Seconds(3));  // the last icons land
    const ResourceID type = c.mode.row == DungeonRow::Zombie ? ResourceID::Gem : ResourceID::TalentToken;
    const std::int64_t balance = Balance(type);
    root->ShowPopup(std::string(c.mode.infoPopup), ResourceData{type, c.value});
    Frame();
    EXPECT_EQ(Balance(type), balance) << "the battle granted it already";
    EXPECT_EQ(ResourceVisualDisplayer::Instance()->IdleIcons(), ResourceVisualDisplayer::PoolSize - c.icons)
        << c.mode.infoPopup << " " << c.value;
    root->HandleBackKey();
    Frame();
  }
}

}  // namespace
