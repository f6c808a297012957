/*
 * Writes talent levels, tokens and gems straight into the player's data, opens a talent popup on
 * the stack and checks what it shows and what its buttons change. Learn places a node at a level
 * without charging for it, and OpenNode opens the node popup and steps once before its widgets are
 * read. Popups draw from the data when they open, so a change made while one is shown needs
 * ReloadUI or a notification to become visible. Closing a popup before the next case keeps the
 * cases from stacking up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "fixtures/PopupStack.h"
#include "fixtures/PostCounter.h"
#include "popups/Talent/ResetTalentPopup.h"
#include "popups/Talent/TalentToltalBoostPopup.h"
#include "popups/Talent/UpgradeTalentNodePopup.h"
#include "rules/Stat/StatHelper.h"

namespace {

// Shipped tree: node 1 (Hp, ten levels of 3 %) at the root, nodes 2-4 above it, node 12 (SkipTimeline) a switch.
constexpr int Root = 1;
constexpr int Damage = 2;
constexpr int SkipTimeline = 12;

class TalentPopupsTest : public fixtures::PopupStackTest {
 protected:
  // Stores the level as given, with no check of the tokens, the top level or whether the node's
  // parents are learned.
  void Learn(int nodeId, int groupIndex, int level) {
    User().TalentData.Set(nodeId, TalentNodeData(groupIndex, level));
    // Stat values are cached, so without this a popup could still show the amounts of the previous
    // levels.
    StatHelper::ResetCache();
  }
  // A node id converts to the scene data, while an empty value opens the popup without data.
  UpgradeTalentNodePopup* OpenNode(engine::SceneData data) {
    auto* popup = Open<UpgradeTalentNodePopup>(SceneName::UpgradeTalentNodePopup, std::move(data));
    engine.Step();  // the sprites arrive
    return popup;
  }
  std::int64_t Tokens() { return User().GetResource(ResourceID::TalentToken); }
  static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeSelf(); }
};

TEST_F(TalentPopupsTest, TheNodePopupShowsTheNodeByItsStatusAndTheTokens) {
  struct Case {
    const char* name;
    int nodeId, level;  // level -1: locked
    std::int64_t tokens;
    std::string description, box, material;
    bool upgradeShown, upgradeOn, maxShown;
  };
  // The amount is the level times 3% for the root node: level 4 gives +12% and level 10 gives
  // +30%. The token counts separate a button that is shown but off from one that can be pressed.
  const std::vector<Case> cases = {
      {"level 0 of 10, no token", Root, 0, 0, "+0% Hit points", "sprite-ui-unlock-node-box", "", true, false, false},
      {"level 0 of 10, a token", Root, 0, 1, "+0% Hit points", "sprite-ui-unlock-node-box", "", true, true, false},
      {"level 4", Root, 4, 1, "+12% Hit points", "sprite-ui-unlock-node-box", "", true, true, false},
      {"the top level", Root, 10, 5, "+30% Hit points", "sprite-ui-max-node-box", "", false, false, true},
      {"locked", Damage, -1, 5, "+0% Damage", "sprite-ui-lock-node-box", "Material/UIGray", false, false, false},
      {"a switch shows no amount", SkipTimeline, 0, 5, "Timeline skip", "sprite-ui-unlock-node-box", "", true, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User().TalentData.clear();
    // A locked node has no entry in TalentData, so level -1 leaves the cleared table empty. Level
    // 0 does create an entry, which makes the node unlocked but not yet raised.
    if (c.level >= 0) Learn(c.nodeId, 0, c.level);
    User().SetResource(ResourceID::TalentToken, c.tokens);
    UpgradeTalentNodePopup* popup = OpenNode(c.nodeId);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->nodeDescription->text, c.description);
    EXPECT_EQ(popup->nodeBg->sprite.name, c.box);
    EXPECT_EQ(popup->nodeIcon->material, c.material);
    EXPECT_EQ(Shown(popup->upgradeButton.Get()), c.upgradeShown);
    // Checked even where the button is hidden, so a node at its top level or a locked one must
    // also have it switched off.
    EXPECT_EQ(popup->upgradeButton->interactable, c.upgradeOn);
    EXPECT_EQ(popup->upgradeButton->image()->sprite.name, c.upgradeOn ? "sprite-ui-btn-yellow" : "sprite-ui-btn-grey");
    EXPECT_EQ(popup->maxImage->activeSelf(), c.maxShown);
    scenes->Close(true);
  }
  // The icon by the declared stat name, the name by its snake-case form.
  UpgradeTalentNodePopup* popup = OpenNode(Damage);
  EXPECT_EQ(popup->nodeIcon->sprite.name, "Damage");
  EXPECT_EQ(popup->nodeName->text, "Might");
  scenes->Close(true);
  // Without data the previous node again.
  popup = OpenNode({});
  EXPECT_EQ(popup->NodeId(), Damage);
}

TEST_F(TalentPopupsTest, AnUpgradeSpendsOneTokenPerLevelGainedAndNeverPastTheTop) {
  // Two levels below the top of ten, so two taps reach it and tokens are still left over: 5, then
  // 4, then 3.
  Learn(Root, 0, 8);
  User().SetResource(ResourceID::TalentToken, 5);
  fixtures::PostCounter redraws{std::string(NT::UpdateTalentUI)};
  UpgradeTalentNodePopup* popup = OpenNode(Root);
  ASSERT_TRUE(popup->upgradeButton->Click());
  EXPECT_EQ(User().TalentData.at(Root).currentLevel, 9);
  EXPECT_EQ(Tokens(), 4);
  EXPECT_EQ(popup->nodeDescription->text, "+27% Hit points");
  ASSERT_TRUE(popup->upgradeButton->Click());
  EXPECT_EQ(User().TalentData.at(Root).currentLevel, 10);
  EXPECT_EQ(Tokens(), 3);
  EXPECT_EQ(redraws.count, 2);
  // At the top the button gives way to the mark; a stale tap neither raises nor pays.
  EXPECT_FALSE(Shown(popup->upgradeButton.Get()));
  EXPECT_TRUE(popup->maxImage->activeSelf());
  // Calls the handler directly because the hidden button can no longer be clicked. The handler has
  // to check the level itself.
  popup->OnClickUpgrade();
  EXPECT_EQ(User().TalentData.at(Root).currentLevel, 10);
  EXPECT_EQ(Tokens(), 3);

  // Without a token, or on a locked node, a tap does nothing.
  Learn(Root, 0, 2);
  User().SetResource(ResourceID::TalentToken, 0);
  // The level and token count were changed behind the open popup, so it is redrawn before the tap.
  popup->ReloadUI();
  popup->OnClickUpgrade();
  EXPECT_EQ(User().TalentData.at(Root).currentLevel, 2);
  EXPECT_EQ(Tokens(), 0);
  // With a token in hand, the lock is the only thing left that can refuse the upgrade on the next
  // node.
  User().SetResource(ResourceID::TalentToken, 1);
  scenes->Close(true);
  popup = OpenNode(Damage);
  popup->OnClickUpgrade();
  EXPECT_FALSE(User().TalentData.Contains(Damage));
  EXPECT_EQ(Tokens(), 1);
  // Still the 2 from the successful upgrades: refused taps post no redraw.
  EXPECT_EQ(redraws.count, 2);
}

TEST_F(TalentPopupsTest, AResetGivesBackEveryTokenForThirtyGemsOnce) {
  Learn(Root, 0, 10);
  Learn(Damage, 1, 2);
  // Nodes at level 0 return no tokens, but their entries must disappear in the reset as well.
  Learn(SkipTimeline, 5, 0);
  Learn(3, 1, 0);
  User().SetResource(ResourceID::TalentToken, 1);
  User().SetResource(ResourceID::Gem, 40);
  fixtures::PostCounter redraws{std::string(NT::UpdateTalentUI)};
  auto* popup = Open<ResetTalentPopup>(SceneName::ResetTalentPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->resetButton->interactable);
  ASSERT_TRUE(popup->resetButton->Click());
  popup->OnClickReset();  // a second tap while it closes
  // The levels 10 and 2 return 12 tokens, which are added to the 1 already held. The gems fall
  // from 40 to 10, so the price was taken once.
  EXPECT_EQ(User().GetResource(ResourceID::TalentToken), 13);
  EXPECT_EQ(User().GetResource(ResourceID::Gem), 10);
  ASSERT_EQ(User().TalentData.size(), 1u);
  // The root is put back at level 0 in group 0 after the table is emptied, so the tree still has
  // an unlocked node to start from.
  EXPECT_EQ(User().TalentData.at(Root), TalentNodeData(0, 0));
  EXPECT_TRUE(PopupNames().empty());
  EXPECT_EQ(redraws.count, 1);

  // Under 30 Gems the button is grey and a tap does nothing; a gain of Gems while shown lights it.
  User().SetResource(ResourceID::Gem, 29);
  Learn(Root, 0, 3);
  popup = Open<ResetTalentPopup>(SceneName::ResetTalentPopup);
  EXPECT_FALSE(popup->resetButton->interactable);
  EXPECT_EQ(popup->resetButton->image()->sprite.name, "sprite-ui-btn-grey");
  popup->OnClickReset();
  EXPECT_EQ(User().GetResource(ResourceID::Gem), 29);
  EXPECT_EQ(User().TalentData.at(Root).currentLevel, 3);
  User().SetResource(ResourceID::Gem, 30);
  // The open popup rechecks the gems when this notification arrives, so the test posts it after
  // changing the amount.
  NotificationCenter::Instance().Post(NT::UpdateGachaUI);
  EXPECT_TRUE(popup->resetButton->interactable);
  EXPECT_EQ(popup->resetButton->image()->sprite.name, "sprite-ui-btn-yellow");
  scenes->Close(true);
  // Closing must remove the popup's listener, or later posts would still reach a popup that is no
  // longer shown.
  EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NT::UpdateGachaUI), 0);
}

TEST_F(TalentPopupsTest, TheTotalBoostListsTheBonusesButNotTheSwitches) {
  // A learned switch has no factor to list, so the text is empty and the notice is shown in its
  // place.
  Learn(SkipTimeline, 5, 1);
  auto* popup = Open<TalentToltalBoostPopup>(SceneName::TalentTotalBoostPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->statInfo->text, "");
  EXPECT_TRUE(popup->notifyObject->activeSelf());
  scenes->Close(true);

  Learn(Root, 0, 2);
  Learn(Damage, 1, 0);  // a factor of 1 until its first level
  popup = Open<TalentToltalBoostPopup>(SceneName::TalentTotalBoostPopup);
  // Two levels of 3% give 1 + 0.06 = 1.06. Damage appears at x1.00 because its entry exists, even
  // at level 0. Each line ends with a newline, the last one included.
  EXPECT_EQ(popup->statInfo->text, "Hit points x1.06\nDamage x1.00\n");
  EXPECT_FALSE(popup->notifyObject->activeSelf());
}

}  // namespace
