#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Talent/TalentTab.h"
#include "popups/Talent/ResetTalentPopup.h"
#include "popups/Talent/UpgradeTalentNodePopup.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/StatHelper.h"
#include "screens/HomeScene/Tabs/GachaTab.h"

namespace {

// The shipped tree, from the bottom: row 0 node 1; row 1 nodes 2-4 (each over node 1); row 2 nodes 5-7 (over 2, 3,
// 4); row 3 nodes 8-10 (over 5, 6, 7); row 4 node 11 (over 8, 9 and 10); row 5 nodes 12-14 (over 11). Ten levels per
// node, one for the switches 11-14.
constexpr std::size_t Rows = 6;
const std::string ActiveLine = "sprite-ui-active-line";
const std::string LockLine = "sprite-ui-lock-line";

class TalentPageTest : public fixtures::ScreenTest {
 protected:
  TalentPageTest() { StubPopups({SceneName::SkipTimelinePopup}); }
  // The talent page as a player reaches it.
  TalentTab* ShowTalentPage() {
    EXPECT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::GachaTabIndex]->toggle.Get()));
    EXPECT_TRUE(Tap(Home()->gachaTabUI->tabController->Toggles()[GachaTab::TalentTabIndex]->toggle.Get()));
    Pass(Seconds(0.1));  // sprites, and the focus a frame later
    return Home()->gachaTabUI->talentTab.Get();
  }
  TalentNodeItemView* Node(TalentTab* page, int nodeId) {
    for (const auto& row : page->GroupViews())
      for (const auto& node : row->NodeViews())
        if (node->NodeId() == nodeId) return node.Get();
    return nullptr;
  }
  TalentGroupItemView* Row(TalentTab* page, int groupIndex) { return page->GroupViews()[Rows - 1 - groupIndex].Get(); }
  static std::vector<std::string> Lines(TalentNodeItemView* node) {
    std::vector<std::string> names;
    for (const auto& line : node->ActiveLines()) names.push_back(line->sprite.name);
    return names;
  }
  void MaxNode(int nodeId, int groupIndex, int maxLevel = 10) {
    User().TalentData.Set(nodeId, TalentNodeData(groupIndex, maxLevel));
    StatHelper::ResetCache();
  }
  void Redraw() {
    NotificationCenter::Instance().Post(NT::UpdateTalentUI);
    Pass(Seconds(0.1));
  }
  // The vertical scroll position that centres a row.
  static float FocusOf(TalentTab* page, TalentGroupItemView* row) {
    return GlobalFunction::CalculateFocusedScrollPosition(page->scrollRect.Get(), engine::RectTransform::Of(row)).y;
  }
};

TEST_F(TalentPageTest, ANewPlayerGetsTheFirstNodeAtLevelZeroWithItsRowInView) {
  StartGame();
  EXPECT_TRUE(User().TalentData.empty()) << "the tree is given when the page is first shown";
  TalentTab* page = ShowTalentPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->gameObject()->activeInHierarchy());
  EXPECT_EQ(Home()->titleText->text, "Talents");
  ASSERT_EQ(User().TalentData.size(), 1u);
  EXPECT_EQ(User().TalentData.at(1), TalentNodeData(0, 0));

  // Rows from the top: the last tree row first.
  ASSERT_EQ(page->GroupViews().size(), Rows);
  for (std::size_t i = 0; i < Rows; ++i) {
    EXPECT_EQ(page->GroupViews()[i]->GroupIndex(), static_cast<int>(Rows - 1 - i));
    EXPECT_EQ(page->GroupViews()[i]->gameObject()->name, "Group" + std::to_string(Rows - 1 - i));
  }
  TalentNodeItemView* root = Node(page, 1);
  EXPECT_EQ(root->levelText->text, "0/10");
  EXPECT_EQ(root->nodeBg->sprite.name, "sprite-ui-unlock-node-box");
  EXPECT_EQ(root->nodeIcon->sprite.name, "Hp");
  EXPECT_EQ(root->nodeIcon->material, "");
  EXPECT_TRUE(root->ActiveLines().empty());
  TalentNodeItemView* locked = Node(page, 2);
  EXPECT_EQ(locked->levelText->text, "");
  EXPECT_EQ(locked->nodeBg->sprite.name, "sprite-ui-lock-node-box");
  EXPECT_EQ(locked->nodeIcon->material, "Material/UIGray");
  EXPECT_EQ(Lines(locked), std::vector<std::string>{LockLine});
  EXPECT_EQ(Row(page, 1)->NodeViews().size(), 3u);

  // The bottom row is the one in view.
  EXPECT_FLOAT_EQ(page->scrollRect->verticalNormalizedPosition(), 0.0f);
  EXPECT_FLOAT_EQ(page->scrollRect->verticalNormalizedPosition(), FocusOf(page, Row(page, 0)));
  EXPECT_EQ(User().ClickedTab.back(), static_cast<int>(BadgeType::Talent));
}

TEST_F(TalentPageTest, AMaxedNodeUnlocksTheNodesOfTheNextRowThatListItAndLightsTheirLines) {
  StartGame([](UserInfo& user) {
    user.TalentData.Set(1, TalentNodeData(0, 10));
    user.TalentData.Set(2, TalentNodeData(1, 10));
    user.TalentData.Set(3, TalentNodeData(1, 4));
  });
  TalentTab* page = ShowTalentPage();
  // Node 1 at its top: node 4 unlocked while drawing; node 2 at its top unlocks node 5 only.
  EXPECT_EQ(User().TalentData.at(4), TalentNodeData(1, 0));
  EXPECT_EQ(User().TalentData.at(5), TalentNodeData(2, 0));
  EXPECT_FALSE(User().TalentData.Contains(6));
  EXPECT_EQ(Lines(Node(page, 4)), std::vector<std::string>{ActiveLine});
  EXPECT_EQ(Lines(Node(page, 5)), std::vector<std::string>{ActiveLine});
  EXPECT_EQ(Lines(Node(page, 6)), std::vector<std::string>{LockLine});
  EXPECT_EQ(Node(page, 2)->nodeBg->sprite.name, "sprite-ui-max-node-box");
  EXPECT_EQ(Node(page, 5)->levelText->text, "0/10");
  // Rows are drawn from the top, so the node learnt last is node 4, on row 1: that row is centred.
  EXPECT_FLOAT_EQ(page->scrollRect->verticalNormalizedPosition(), FocusOf(page, Row(page, 1)));
  MaxNode(5, 2);
  Redraw();
  EXPECT_EQ(User().TalentData.at(8), TalentNodeData(3, 0));
  EXPECT_FLOAT_EQ(page->scrollRect->verticalNormalizedPosition(), FocusOf(page, Row(page, 3)));
  EXPECT_GT(page->scrollRect->verticalNormalizedPosition(), 0.5f);
  EXPECT_LT(page->scrollRect->verticalNormalizedPosition(), 1.0f);

  // One of the three prerequisites of node 11 at its top is enough; only its line lights.
  MaxNode(9, 3);
  Redraw();
  EXPECT_EQ(User().TalentData.at(11), TalentNodeData(4, 0));
  EXPECT_EQ(Lines(Node(page, 11)), (std::vector<std::string>{LockLine, ActiveLine, LockLine}));
  EXPECT_FALSE(User().TalentData.Contains(12));
  MaxNode(11, 4, 1);
  Redraw();
  for (int id : {12, 13, 14}) EXPECT_EQ(User().TalentData.at(id), TalentNodeData(5, 0)) << id;
  EXPECT_FLOAT_EQ(page->scrollRect->verticalNormalizedPosition(), 1.0f) << "the top row";
}

TEST_F(TalentPageTest, ANodeIsUpgradedAndTheTreeResetFromThePage) {
  StartGame([](UserInfo& user) {
    user.SetResource(ResourceID::TalentToken, 12);
    user.SetResource(ResourceID::Gem, 30);
  });
  TalentTab* page = ShowTalentPage();
  ASSERT_TRUE(Tap(Node(page, 1)->upgradeNodeButton.Get()));
  EXPECT_EQ(Node(page, 1)->upgradeNodeButton->gameObject()->name, "TalentNode1");
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"UpgradeTalentNodePopup"});
  auto* popup = root->Find<UpgradeTalentNodePopup>(std::string(SceneName::UpgradeTalentNodePopup));
  EXPECT_EQ(popup->NodeId(), 1);
  for (int i = 0; i < 12; ++i) Tap(popup->upgradeButton.Get());
  Pass(Seconds(0.1));
  // Ten levels take ten tokens; the page under the popup followed and unlocked the next row.
  EXPECT_EQ(User().GetResource(ResourceID::TalentToken), 2);
  EXPECT_EQ(Node(page, 1)->levelText->text, "10/10");
  EXPECT_EQ(Node(page, 2)->levelText->text, "0/10");
  root->Close(true);
  ASSERT_TRUE(Tap(Node(page, 3)->upgradeNodeButton.Get()));
  Tap(popup->upgradeButton.Get());
  Tap(popup->upgradeButton.Get());
  root->Close(true);
  EXPECT_EQ(User().GetResource(ResourceID::TalentToken), 0);

  // Twelve tokens spent: the reset gives them back for 30 Gems and leaves the first node.
  ASSERT_TRUE(Tap(page->resetButton.Get()));
  EXPECT_EQ(page->resetButton->gameObject()->name, "TalentResetButton");
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"ResetTalentPopup"});
  auto* reset = root->Find<ResetTalentPopup>(std::string(SceneName::ResetTalentPopup));
  ASSERT_TRUE(Tap(reset->resetButton.Get()));
  Pass(Seconds(0.1));
  EXPECT_EQ(User().GetResource(ResourceID::TalentToken), 12);
  EXPECT_EQ(User().GetResource(ResourceID::Gem), 0);
  ASSERT_EQ(User().TalentData.size(), 1u);
  EXPECT_EQ(Node(page, 1)->levelText->text, "0/10");
  EXPECT_EQ(Node(page, 2)->levelText->text, "");
  EXPECT_EQ(Node(page, 2)->nodeIcon->material, "Material/UIGray");

  ASSERT_TRUE(Tap(page->totalBoostButton.Get()));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"TalentTotalBoostPopup"});
}

TEST_F(TalentPageTest, ThePageIsRecordedOnceClearsItsDotAndKeepsOneListener) {
  StartGame();
  ShowTalentPage();
  const int listeners = NotificationCenter::Instance().ListenerCount(NT::UpdateTalentUI);
  ASSERT_TRUE(Tap(Home()->gachaTabUI->tabController->Toggles()[GachaTab::HeroTabIndex]->toggle.Get()));
  NotificationCenter::Instance().PostBadge(BadgeType::Talent, 1);
  ASSERT_TRUE(Tap(Home()->gachaTabUI->tabController->Toggles()[GachaTab::TalentTabIndex]->toggle.Get()));
  EXPECT_EQ(NotificationCenter::Instance().GetBadgeData(BadgeType::Talent), 0);
  for (const auto* list : {&User().ClickedTab, &User().ClickedTabSession})
    EXPECT_EQ(std::count(list->begin(), list->end(), static_cast<int>(BadgeType::Talent)), 1);
  EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NT::UpdateTalentUI), listeners) << "rows made once";
  EXPECT_EQ(Home()->gachaTabUI->talentTab->GroupViews().size(), Rows);
}

// A node whose place draws fewer lines than it has prerequisites (a tree the table check would refuse) colours
// the lines it has and no more.
TEST_F(TalentPageTest, ANodeColoursNoMoreLinesThanItsPlaceDraws) {
  StartGame();
  engine::GameObject* object = engine::GameObject::Create("Node");
  TalentNodeItemView::Build(*object);
  auto* node = object->GetComponent<TalentNodeItemView>();
  const TalentDataItemConfig five = DesignTableOf<TalentDataConfig>().talentTreeConfig[2].nodeDataItems[0];
  node->SetData(five, TalentLineData{2, 3, 2, 1});  // the middle of three over two: no line
  Pass(Seconds(0.1));
  EXPECT_TRUE(node->ActiveLines().empty());
  for (const auto& line : node->talentLines) EXPECT_FALSE(line->gameObject()->activeSelf());
  EXPECT_EQ(node->nodeBg->sprite.name, "sprite-ui-lock-node-box");
}

}  // namespace
