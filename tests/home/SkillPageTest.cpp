/*
 * Tests the skill page mostly on its own, built under a bare host object over a started game, and
 * once through the home screen. The page reloads asynchronously, so after changing the save a test
 * calls Reload, which steps the engine until the work is done; redraws that the page starts itself
 * are given a step or a few frames instead. Draws are checked from the paid Essence through the
 * reveal popup to the cards left behind, and the single and ten-fold draws differ in when they
 * redraw.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "engine/core/EnumNames.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Scenes/HomeScene/Tabs/GachaTab.h"
#include "home/Skill/SkillTab.h"
#include "popups/Reward/SkillRewardPopup.h"
#include "rules/Skill/SkillHelper.h"
#include "rules/Skill/SkillInfoData.h"

namespace {

// The save keys skills by plain int, so the enum values are converted once here.
constexpr int Freeze = static_cast<int>(SkillType::Freeze);
constexpr int Meteor = static_cast<int>(SkillType::Meteor);
constexpr int Shock = static_cast<int>(SkillType::Shock);
// Stored levels count from zero: 19 is displayed as "Level 20".
constexpr int TopLevel = 19;

// The skill page built on its own over the started game, shown as its host shows it.
class SkillPageTest : public fixtures::ScreenTest {
 protected:
  // Builds the page for a player owning just the skills the callback gives, since both skill lists
  // are cleared before it runs. The game must be started before the page is created, and the page
  // has to be redrawn by hand because showing it does not do so.
  void OpenPage(std::function<void(UserInfo&)> player = {}) {
    StubPopups({SceneName::SkillInfoPopup});
    StartGame([player](UserInfo& user) {
      user.UnlockSkills.clear();
      user.activeSkills.clear();
      if (player) player(user);
    });
    page = SkillTab::Create(engine::GameObject::Create("Host")->transform());
    page->gameObject()->SetActive(true);
    Reload();
  }
  // Steps the engine until the reload finishes, giving up at the limit of 600 so that a stuck load
  // fails instead of hanging. The assertion leaves only this helper; the calling test would carry
  // on. The result is taken only once the task is complete.
  void Reload() {
    auto reload = page->ReloadUI();
    ASSERT_TRUE(engine.StepUntil([&] { return reload.IsCompleted(); }, 600));
    reload.Result();
  }
  static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeSelf(); }
  static std::string Sprite(const engine::Button* button) { return button->image()->sprite.name; }
  std::int64_t Essence() { return User().GetResource(ResourceID::Essence); }
  // Matches both the popup's name and the type of its data, and returns a copy, so the answer
  // stays usable after the popup closes. It is empty when no such popup is open, so tests assert
  // on it before reading a field.
  std::optional<SkillInfoData> OpenedSkillInfo() const {
    for (const auto& popup : root->OpenPopups())
      if (const auto* data = popup.data.As<SkillInfoData>(); data && popup.name == SceneName::SkillInfoPopup)
        return *data;
    return std::nullopt;
  }
  // The ids the skill reveal on top was opened with.
  std::vector<int> RevealedIds() const {
    const auto popups = root->OpenPopups();
    // No popup and a top popup with other data both give an empty list, so a size check on the
    // result covers either failure.
    const auto* ids = popups.empty() ? nullptr : popups.back().data.As<std::vector<int>>();
    return ids ? *ids : std::vector<int>{};
  }

  // Set by OpenPage and null before that; the test from the home screen uses the page found there
  // instead.
  SkillTab* page = nullptr;
};

TEST_F(SkillPageTest, NoSkillShowsTheNoteEmptySlotsAndNoCards) {
  // The counter has to exist before the page opens, or the title posted on opening would be
  // missed.
  fixtures::PostCounter titles{std::string(NT::UpdateTitleUI)};
  OpenPage();
  EXPECT_TRUE(page->noSkillNotify->activeSelf());
  ASSERT_EQ(page->activeSkillItems.size(), 3u);
  for (auto& slot : page->activeSkillItems) {
    EXPECT_EQ(slot->skillIcon->sprite.name, SkillHelper::EmptySkillIconName);
    EXPECT_FALSE(slot->skillButton->interactable);
    // Tap reports false for a button that is not interactable, so an empty slot cannot open a
    // popup.
    EXPECT_FALSE(Tap(slot->skillButton.Get()));
  }
  // The page has a card ready for each of the eight skill types and hides those without an owned
  // skill.
  ASSERT_EQ(page->skillItems.size(), 8u);
  for (auto& card : page->skillItems) EXPECT_FALSE(Shown(card.Get()));
  ASSERT_FALSE(titles.tables.empty());
  EXPECT_EQ(titles.tables.back().Get<std::string>(HashTableData::TitleText), "Skills");
  EXPECT_EQ(page->smallGachaText->text, "Draw x1");
  EXPECT_EQ(page->bigGachaText->text, "Draw x10");
}

TEST_F(SkillPageTest, CardsShowLevelAndProgressAndOpenTheSkillPopupWithTheFirstRowsKept) {
  OpenPage();
  // Rows stored for a type before the page loads its tables stay.
  auto ownRows = std::make_shared<const SkillRows>();
  // Opening the page has already loaded its rows, so they are dropped before the test's own rows
  // go in. The next reload has to fill in the other skills but leave this entry alone.
  page->_skillConfigItemsDictionary.clear();
  page->_skillConfigItemsDictionary.Set(SkillType::Meteor, ownRows);

  const int top = std::numeric_limits<int>::max();
  struct Case {
    int skillId;
    SkillData data;
    std::string level, fragments;
    float fill;
    bool enough;
  };
  // Fragments are stored as a running total, while the card shows the part belonging to the
  // current level. Freeze has the total for 4 plus 9 more: that step asks for 2, so the card reads
  // 2 + 9 = 11 of 2, and the fill is capped at 1. Meteor has exactly its total and reads 1/1,
  // which is already enough. At the top level the total no longer matters.
  const std::vector<Case> cases = {
      {Shock, SkillData(0, 0), "Level 1", "0/1", 0, false},
      {Meteor, SkillData(SkillHelper::GetRequiredFragmentToLevel(2), 2), "Level 3", "1/1", 1, true},
      {Freeze, SkillData(SkillHelper::GetRequiredFragmentToLevel(4) + 9, 4), "Level 5", "11/2", 1, true},
      {static_cast<int>(SkillType::Push), SkillData(SkillHelper::GetRequiredFragmentToLevel(TopLevel - 1), TopLevel),
       "Level 20", "Max level", 0, false},
  };
  // Guards the table above: the last case needs a real fragment total, not the largest int.
  ASSERT_NE(SkillHelper::GetRequiredFragmentToLevel(TopLevel - 1), top);
  for (const Case& c : cases) User().UnlockSkills.Set(c.skillId, c.data);
  // The other skills keep the new mark that SkillData starts with, so Meteor is the one card
  // expected without a tag.
  User().UnlockSkills.Find(Meteor)->isNew = false;
  User().activeSkills = {Meteor};
  Reload();

  EXPECT_FALSE(page->noSkillNotify->activeSelf());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SkillItemView* card = page->skillItems[i].Get();  // in the order the skills were gained
    ASSERT_TRUE(Shown(card)) << c.level;
    EXPECT_EQ(card->SkillId(), c.skillId);
    EXPECT_EQ(card->skillIcon->sprite.name, SkillHelper::GetSkillIconName(c.skillId));
    EXPECT_EQ(card->levelText->text, c.level);
    EXPECT_EQ(card->fragmentCount->text, c.fragments) << c.level;
    EXPECT_NEAR(card->fillAmountLevel->fillAmount(), c.fill, 1e-3f) << c.level;
    EXPECT_EQ(card->fillAmountLevel->color, c.enough ? GlobalFunction::GetGreenColor() : GlobalFunction::GetGreyColor())
        << c.level;
    EXPECT_EQ(card->upgradeIcon->activeSelf(), c.enough) << c.level;
    EXPECT_EQ(card->newTagObject->activeSelf(), c.skillId != Meteor) << c.level;
  }
  for (std::size_t i = cases.size(); i < page->skillItems.size(); ++i) EXPECT_FALSE(Shown(page->skillItems[i].Get()));

  // The equipped slot and the card open the popup with the page's rows of that skill.
  EXPECT_EQ(page->activeSkillItems[0]->skillIcon->sprite.name, "sprite-ui-meteor-icon");
  EXPECT_EQ(page->activeSkillItems[1]->skillIcon->sprite.name, SkillHelper::EmptySkillIconName);
  EXPECT_EQ(page->_skillConfigItemsDictionary.at(SkillType::Meteor), ownRows);
  ASSERT_TRUE(Tap(page->activeSkillItems[0]->skillButton.Get()));
  ASSERT_TRUE(OpenedSkillInfo());
  EXPECT_EQ(OpenedSkillInfo()->skillId, Meteor);
  // Compares pointers, not contents: the popup must receive the very rows stored above, which
  // shows that the reload did not replace them.
  EXPECT_EQ(OpenedSkillInfo()->configItems, ownRows);
  EXPECT_EQ(SoundsPlaying(SoundName::BUTTON_CLICK), 1);
  // The first popup is closed before the next tap, because OpenedSkillInfo returns the first match
  // it finds.
  root->HandleBackKey();
  ASSERT_TRUE(Tap(page->skillItems[2]->skillButton.Get()));
  ASSERT_TRUE(OpenedSkillInfo());
  EXPECT_EQ(OpenedSkillInfo()->skillId, Freeze);
  ASSERT_NE(OpenedSkillInfo()->configItems, nullptr);
  // Freeze had no rows of its own before the reload, so these 20 come from the loaded table.
  EXPECT_EQ(OpenedSkillInfo()->configItems->size(), 20u);

  // The popup clears a new mark and posts it: the shown cards follow.
  User().UnlockSkills.Find(Shock)->isNew = false;
  NotificationCenter::Instance().Post(NT::UpdateNewTag);
  EXPECT_FALSE(page->skillItems[0]->newTagObject->activeSelf());
}

TEST_F(SkillPageTest, DrawButtonsByTheBalanceAndTheTopLevel) {
  OpenPage();
  const ResourceData small = SkillHelper::GetCostGachaSmallSkill();
  const ResourceData big = SkillHelper::GetCostGachaBigSkill();
  ASSERT_EQ(small.resourceType, ResourceID::Essence);
  struct Case {
    std::int64_t essence;
    bool small, big;
  };
  // Each price is tried at one below and at the exact value. A balance of big.value - 1 still pays
  // for a single draw, so the two buttons must be judged separately.
  for (const Case& c : std::vector<Case>{{small.value - 1, false, false},
                                         {small.value, true, false},
                                         {big.value - 1, true, false},
                                         {big.value, true, true}}) {
    User().SetResource(ResourceID::Essence, c.essence);
    Reload();
    EXPECT_TRUE(Shown(page->smallGachaButton.Get()));
    EXPECT_EQ(page->smallGachaButton->interactable, c.small) << c.essence;
    EXPECT_EQ(Sprite(page->smallGachaButton.Get()), c.small ? "sprite-ui-btn-yellow" : "sprite-ui-btn-grey");
    EXPECT_EQ(page->bigGachaButton->interactable, c.big) << c.essence;
    EXPECT_EQ(Sprite(page->bigGachaButton.Get()), c.big ? "sprite-ui-btn-yellow" : "sprite-ui-btn-grey");
  }

  // Seven skills at the top and one below keep the draws; all eight at the top hide both.
  for (const auto& [type, name] : engine::EnumNames<SkillType>::values)
    User().UnlockSkills.Set(static_cast<int>(type), SkillData(0, TopLevel));
  // The last loop round left enough Essence for both draws, so from here on only the levels decide
  // whether the buttons are visible.
  User().UnlockSkills.Find(Shock)->level = TopLevel - 1;
  Reload();
  EXPECT_TRUE(Shown(page->smallGachaButton.Get()));
  EXPECT_TRUE(Shown(page->bigGachaButton.Get()));
  User().UnlockSkills.Find(Shock)->level = TopLevel;
  Reload();
  EXPECT_FALSE(Shown(page->smallGachaButton.Get()));
  EXPECT_FALSE(Shown(page->bigGachaButton.Get()));
}

TEST_F(SkillPageTest, TheSingleDrawPaysAnExactBalanceAndRedrawsWhenItsRevealCloses) {
  OpenPage([](UserInfo& user) { user.SetResource(ResourceID::Essence, SkillHelper::GetCostGachaSmallSkill().value); });
  ASSERT_TRUE(Tap(page->smallGachaButton.Get()));
  EXPECT_EQ(Essence(), 0);
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"SkillRewardPopup"});
  const std::vector<int> ids = RevealedIds();
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_TRUE(User().UnlockSkills.Contains(ids.front()));
  // A few frames give a premature redraw the chance to show itself before the checks below.
  engine.StepFrames(3);
  // Not redrawn while the reveal is up: the card of the new skill comes with the close.
  EXPECT_FALSE(Shown(page->skillItems[0].Get()));
  // The balance is already 0, but the button keeps its old state until the redraw on closing.
  EXPECT_TRUE(page->smallGachaButton->interactable);
  root->HandleBackKey();
  // The redraw started by the close needs an engine step to finish.
  engine.Step();
  EXPECT_TRUE(Shown(page->skillItems[0].Get()));
  EXPECT_EQ(page->skillItems[0]->SkillId(), ids.front());
  EXPECT_FALSE(page->smallGachaButton->interactable);
}

TEST_F(SkillPageTest, ABalanceThatFellSinceTheRedrawPaysNothing) {
  OpenPage([](UserInfo& user) { user.SetResource(ResourceID::Essence, SkillHelper::GetCostGachaBigSkill().value); });
  const ResourceData small = SkillHelper::GetCostGachaSmallSkill();
  ASSERT_TRUE(page->smallGachaButton->interactable);
  ASSERT_TRUE(page->bigGachaButton->interactable);
  User().SetResource(ResourceID::Essence, small.value - 1);  // spent elsewhere; the buttons are stale
  // The stale buttons still accept the tap, so the draw itself must check the balance again.
  // Essence, skills and popups all have to stay untouched.
  Tap(page->smallGachaButton.Get());
  Tap(page->bigGachaButton.Get());
  engine.Step();
  EXPECT_EQ(Essence(), small.value - 1);
  EXPECT_TRUE(User().UnlockSkills.empty());
  EXPECT_TRUE(OpenPopupNames().empty());
}

TEST_F(SkillPageTest, TheTenFoldDrawRedrawsAsSoonAsItsRevealIsUp) {
  OpenPage([](UserInfo& user) { user.SetResource(ResourceID::Essence, SkillHelper::GetCostGachaBigSkill().value); });
  ASSERT_TRUE(Tap(page->bigGachaButton.Get()));
  EXPECT_EQ(Essence(), 0);
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"SkillRewardPopup"});
  // Ten ids are revealed even if some repeat, so the number of new cards may be lower.
  EXPECT_EQ(RevealedIds().size(), 10u);
  engine.Step();
  // Unlike after the single draw, the new cards and the disabled button appear while the reveal is
  // still open.
  EXPECT_TRUE(Shown(page->skillItems[0].Get()));
  EXPECT_FALSE(page->bigGachaButton->interactable);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"SkillRewardPopup"});
}

TEST_F(SkillPageTest, OneGachaListenerWhileShownNoneWhileHidden) {
  OpenPage();
  auto& hub = NotificationCenter::Instance();
  // Other objects may listen to the same notification, so the checks compare with this count, not
  // with a fixed number.
  const int shown = hub.ListenerCount(NT::UpdateGachaUI);
  // A page that added a listener on each showing without removing it on hiding would be five too
  // many after this loop.
  for (int i = 0; i < 5; ++i) {
    page->gameObject()->SetActive(false);
    page->gameObject()->SetActive(true);
  }
  EXPECT_EQ(hub.ListenerCount(NT::UpdateGachaUI), shown);
  page->gameObject()->SetActive(false);
  EXPECT_EQ(hub.ListenerCount(NT::UpdateGachaUI), shown - 1);
  hub.Post(NT::UpdateGachaUI);  // hidden: no redraw
  User().UnlockSkills.Set(Freeze, SkillData(0, 0));
  page->gameObject()->SetActive(true);
  engine.Step();
  // The skill was added while the page was hidden, so its card stays missing until the
  // notification is posted to the visible page.
  EXPECT_FALSE(Shown(page->skillItems[0].Get()));  // showing alone does not redraw
  hub.Post(NT::UpdateGachaUI);
  engine.Step();
  EXPECT_TRUE(Shown(page->skillItems[0].Get()));
}

// The whole flow from the home screen with the shipped tables: the gacha page's skill sub-page, a ten-fold draw, its
// reveal and the cards it leaves, one of which opens the skill popup.
TEST_F(SkillPageTest, FromTheHomeScreenATenFoldDrawIsRevealedAndLeavesItsCards) {
  StubPopups({SceneName::SkillInfoPopup});
  StartGame([](UserInfo& user) {
    // The balance is set to the exact ten-fold price, so the draw must end at 0 and leave its
    // button disabled.
    user.UnlockSkills.clear();
    user.SetResource(ResourceID::Essence, SkillHelper::GetCostGachaBigSkill().value);
  });
  ASSERT_TRUE(Tap(Home()->tabController->Toggles()[HomeScene::GachaTabIndex]->toggle.Get()));
  GachaTab* gacha = Home()->gachaTabUI.Get();
  ASSERT_TRUE(Tap(gacha->tabController->Toggles()[GachaTab::SkillTabIndex]->toggle.Get()));
  // Lets the page finish the redraw that opening it through the tabs has started.
  engine.Step();
  SkillTab* skills = gacha->skillTab.Get();
  ASSERT_TRUE(skills->gameObject()->activeInHierarchy());
  EXPECT_EQ(Home()->titleText->text, "Skills");
  EXPECT_TRUE(skills->noSkillNotify->activeSelf());

  ASSERT_TRUE(Tap(skills->bigGachaButton.Get()));
  const std::vector<int> drawn = RevealedIds();
  ASSERT_EQ(drawn.size(), 10u);
  auto* reveal = root->Find<SkillRewardPopup>(std::string(SceneName::SkillRewardPopup));
  // The reveal cannot be closed right away; after 2.1 seconds the same button accepts the tap.
  EXPECT_FALSE(Tap(reveal->closeButton.Get()));
  Pass(Seconds(2.1));
  ASSERT_TRUE(Tap(reveal->closeButton.Get()));
  engine.Step();
  EXPECT_TRUE(OpenPopupNames().empty());

  EXPECT_EQ(Essence(), 0);
  EXPECT_FALSE(skills->noSkillNotify->activeSelf());
  EXPECT_FALSE(skills->bigGachaButton->interactable);
  // Repeated draws add no second entry, so each drawn id is looked up among the owned skills
  // instead of comparing the two lists. Cards are shown for just the first owned.size() places.
  std::vector<int> owned = User().UnlockSkills.Keys();
  for (int id : drawn) EXPECT_NE(std::find(owned.begin(), owned.end(), id), owned.end()) << id;
  for (std::size_t i = 0; i < skills->skillItems.size(); ++i)
    EXPECT_EQ(Shown(skills->skillItems[i].Get()), i < owned.size()) << i;
  ASSERT_TRUE(Tap(skills->skillItems[0]->skillButton.Get()));
  ASSERT_TRUE(OpenedSkillInfo());
  // Cards follow the order of the saved skills, so the first card opens the first key.
  EXPECT_EQ(OpenedSkillInfo()->skillId, owned.front());
  ASSERT_NE(OpenedSkillInfo()->configItems, nullptr);
}

}  // namespace
