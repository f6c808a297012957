/*
 * Exercises the skill details popup: the fragment-based upgrade, the clearing of the new mark, and
 * equipping with a limited number of slots. Start seeds the record and walks to the skill page,
 * and Open taps a card to bring up the popup. Between openings the tests rewrite the record
 * directly, through Own or by assignment, and the next Open must reflect it. Levels are stored
 * from 0 and displayed from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Scenes/HomeScene/Tabs/GachaTab.h"
#include "home/Skill/SkillTab.h"
#include "popups/Skill/SkillInfoPopup.h"
#include "rules/Skill/SkillHelper.h"

namespace {

// Held as plain ints because the record's skill ids and its active list are ints.
constexpr int Freeze = static_cast<int>(SkillType::Freeze);
constexpr int Meteor = static_cast<int>(SkillType::Meteor);
constexpr int Morale = static_cast<int>(SkillType::Morale);
constexpr int Buff = static_cast<int>(SkillType::Buff);
// The highest stored level, which the popup shows as "Level 20".
constexpr int TopLevel = 19;

// The skill popup as a player reaches it: the gacha page's skill page, then a skill card.
class SkillPopupTest : public fixtures::ScreenTest {
 protected:
  // The record's skills are cleared before the test's callback runs, so a test owns exactly what
  // it adds. In the opposite order its own skills would be wiped.
  void Start(std::function<void(UserInfo&)> player) {
    StubPopups({SceneName::SkipTimelinePopup});
    StartGame([player](UserInfo& user) {
      user.UnlockSkills.clear();
      user.activeSkills.clear();
      player(user);
    });
    Tap(Home()->tabController->Toggles()[HomeScene::GachaTabIndex]->toggle.Get());
    Tap(Home()->gachaTabUI->tabController->Toggles()[GachaTab::SkillTabIndex]->toggle.Get());
    engine.StepFrames(30);  // the skill rows load
  }
  // Inactive cards are passed over even if their id matches. With no matching card nothing is
  // tapped, and the lookup alone decides the result.
  SkillInfoPopup* Open(int skillId) {
    for (const auto& card : Home()->gachaTabUI->skillTab->skillItems)
      if (card->gameObject()->activeSelf() && card->SkillId() == skillId) Tap(card->skillButton.Get());
    return root->Find<SkillInfoPopup>(std::string(SceneName::SkillInfoPopup));
  }
  static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeSelf(); }
  // The SkillData constructor takes fragments before level, the reverse of this helper's order.
  // Calling it for a skill already owned overwrites the entry.
  static void Own(UserInfo& user, int skillId, int level, int fragments, bool isNew = false) {
    SkillData skill(fragments, level);
    skill.isNew = isNew;
    user.UnlockSkills.Set(skillId, skill);
  }
};

TEST_F(SkillPopupTest, TheUpgradeFollowsTheFragmentsAndTheTopLevelHidesIt) {
  struct Case {
    const char* name;
    int level, fragments;
    bool shown, interactable;
  };
  // Owning the skill at level 0 only puts its card on the page; every case overwrites the entry
  // before opening the popup.
  Start([](UserInfo& user) { Own(user, Freeze, 0, 0); });
  // Taken from the rule itself, so the first two cases stay one fragment apart on either side of
  // the threshold if the table changes.
  const int enough = SkillHelper::GetRequiredFragmentToLevel(0);
  const Case cases[] = {
      {"short of the threshold", 0, enough - 1, true, false},
      {"at the threshold", 0, enough, true, true},
      {"the top level, whatever the fragments", TopLevel, 1'000'000, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own(User(), Freeze, c.level, c.fragments);
    SkillInfoPopup* popup = Open(Freeze);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup->upgradeButton.Get()), c.shown);
    EXPECT_EQ(popup->upgradeButton->interactable, c.interactable);
    EXPECT_EQ(popup->upgradeButton->image()->sprite.name,
              c.interactable ? "sprite-ui-btn-yellow" : "sprite-ui-btn-grey");
    EXPECT_EQ(popup->skillName->text, "Freeze");
    EXPECT_EQ(popup->description->text, "Freezes every enemy on the field in place.");
    EXPECT_FALSE(popup->skillStatInfo->text.empty());
    EXPECT_EQ(popup->skillItemView->levelText->text, "Level " + std::to_string(c.level + 1));
    // A stale tap at the top level changes nothing and the description still reads.
    popup->OnClickUpgrade();
    // The handler is called directly, past the button's disabled or hidden state, so it must check
    // for itself. Only the case at the threshold rises, from 0 to 1; the other two keep their
    // level.
    EXPECT_EQ(User().UnlockSkills.Find(Freeze)->level, c.interactable ? c.level + 1 : c.level);
    root->Close(true);
  }
}

TEST_F(SkillPopupTest, ALevelUpIsFreeReloadsThePopupAndThePageAndClearsTheNewMark) {
  Start([](UserInfo& user) { Own(user, Meteor, 0, 0, true); });
  const int enough = SkillHelper::GetRequiredFragmentToLevel(0);
  // The threshold is asked for after the game has started, so the skill is first owned with no
  // fragments and then overwritten with just enough.
  Own(User(), Meteor, 0, enough, true);
  // Both counters exist before the popup opens, because opening it already posts the new-tag
  // update.
  fixtures::PostCounter newTags{std::string(NT::UpdateNewTag)};
  fixtures::PostCounter gacha{std::string(NT::UpdateGachaUI)};
  SkillInfoPopup* popup = Open(Meteor);
  EXPECT_FALSE(User().UnlockSkills.Find(Meteor)->isNew);
  EXPECT_EQ(newTags.count, 1);
  // A copy of the text, since the upgrade rewrites the label in place.
  const std::string before = popup->skillStatInfo->text;
  const std::int64_t gems = User().GetResource(ResourceID::Gem);

  ASSERT_TRUE(Tap(popup->upgradeButton.Get()));
  EXPECT_EQ(SoundsPlaying(SoundName::UPGRADE), 1);
  EXPECT_EQ(User().UnlockSkills.Find(Meteor)->level, 1);
  EXPECT_EQ(User().UnlockSkills.Find(Meteor)->fragmentCount, enough) << "levelling up consumes nothing";
  EXPECT_EQ(User().GetResource(ResourceID::Gem), gems);
  EXPECT_EQ(gacha.count, 1);
  EXPECT_EQ(popup->skillItemView->levelText->text, "Level 2");
  EXPECT_NE(popup->skillStatInfo->text, before);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"SkillInfoPopup"}) << "the popup stays open";
  // Still one: the mark was cleared on opening, so the upgrade has no reason to post it again.
  EXPECT_EQ(newTags.count, 1);
}

TEST_F(SkillPopupTest, EquippingAtTheCapReplacesTheOldestAndUnequippingTheOnlyOneEmptiesTheSet) {
  Start([](UserInfo& user) {
    for (int skill : {Freeze, Meteor, Morale, Buff}) Own(user, skill, 0, 0);
    // At this timeline a single skill fills the set, so equipping Meteor pushes Freeze out instead
    // of joining it.
    user.CurrentTimeLine = 5;
    user.activeSkills = {Freeze};
  });
  SkillInfoPopup* popup = Open(Meteor);
  EXPECT_TRUE(Shown(popup->equipButton.Get()));
  EXPECT_FALSE(Shown(popup->unEquipButton.Get()));
  fixtures::PostCounter gacha{std::string(NT::UpdateGachaUI)};
  ASSERT_TRUE(Tap(popup->equipButton.Get()));
  EXPECT_EQ(User().activeSkills, std::vector<int>{Meteor});
  EXPECT_FALSE(Shown(popup->equipButton.Get()));
  EXPECT_TRUE(Shown(popup->unEquipButton.Get()));
  EXPECT_EQ(gacha.count, 1);

  ASSERT_TRUE(Tap(popup->unEquipButton.Get()));
  EXPECT_TRUE(User().activeSkills.empty());
  EXPECT_TRUE(Shown(popup->equipButton.Get()));
  EXPECT_EQ(gacha.count, 2);
  root->Close(true);

  // At timeline 9 three skills fill the set. The list runs from oldest to newest, so equipping
  // Buff drops Freeze from the front and appends Buff at the end.
  User().CurrentTimeLine = 9;
  User().activeSkills = {Freeze, Meteor, Morale};
  popup = Open(Buff);
  ASSERT_TRUE(Tap(popup->equipButton.Get()));
  EXPECT_EQ(User().activeSkills, (std::vector<int>{Meteor, Morale, Buff}));
}

}  // namespace
