/*
 * Feeds rows and cards of the interface with chosen records and reads back their texts, sprites,
 * fills and visibility. Age rows come from a template through Row, while rune cards, quest rows
 * and progress cards are wired by hand from bare widgets, so the views run without their screens.
 * What a row shows depends on the player or event record as well as on its own arguments, so the
 * record is set before the row gets its data.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/Data/Player.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fixtures/TablesAndPlayer.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Rune/RuneHelper.h"
#include "widgets/Rows/AgeRowTemplate.h"
#include "widgets/Rows/EventQuestItemView.h"
#include "widgets/Rows/FragmentProgress.h"
#include "widgets/Rows/MonsterStateInfoItemView.h"
#include "widgets/Rows/RuneItemView.h"

namespace {

using engine::GameObject;

class RowsTest : public fixtures::TablesAndPlayerTest {
 protected:
  // The ids derive from the age: age 3 gives age id 1003 and icon id 13, which is why sprite "13"
  // is expected for it. Ages count from 1.
  template <class View>
  View* Row(int ageIndex, bool animate = false) {
    GameObject* row = AgeRowTemplate<View>("row")->Instantiate();
    row->SetActive(true);
    auto* view = row->GetComponent<View>();
    view->SetData(1000 + ageIndex, 10 + ageIndex, ageIndex, animate);
    return view;
  }
};

// Reads the object's own switch, not its parents', so a widget under a hidden parent can still
// count as shown.
bool Shown(const engine::Component* widget) { return widget->gameObject()->activeSelf(); }

TEST_F(RowsTest, AgeRowsAroundTheCurrentAge) {
  User().CurPlayerAgeIndex = 3;  // timeline 1 has four ages
  std::vector<StateInfoItemView*> rows;
  for (int age = 1; age <= 4; ++age) rows.push_back(Row<StateInfoItemView>(age));
  engine.StepFrames(2);  // the icons arrive
  // Ages 1 and 2 are past: both lines are on and the status is blank. Age 3 is the current one and
  // carries the "!" and the grey line alone.
  for (int i : {0, 1}) {
    EXPECT_TRUE(Shown(rows[i]->greyLine.Get()) && Shown(rows[i]->yellowLine.Get())) << i;
    EXPECT_EQ(rows[i]->stateStatus->text, "");
  }
  EXPECT_EQ(rows[2]->stateStatus->text, "!");
  EXPECT_TRUE(Shown(rows[2]->greyLine.Get()));
  EXPECT_FALSE(Shown(rows[2]->yellowLine.Get()));
  EXPECT_TRUE(Shown(rows[2]->stateIcon.Get()));
  EXPECT_EQ(rows[2]->stateIcon->sprite.name, "13");
  EXPECT_EQ(rows[2]->stateName->text, "Dawn of the Bronze Age");
  EXPECT_EQ(rows[2]->stateRange->text, "3,300 BC – 2,775 BC");
  EXPECT_EQ(rows[2]->stateDescription->text,
            "Lead your hoplites, archers and chariots through the Dawn of the Bronze Age.");
  // The future, last age: question marks, no icon, no line.
  EXPECT_FALSE(Shown(rows[3]->stateIcon.Get()));
  EXPECT_EQ(rows[3]->stateIcon->sprite.name, "");
  EXPECT_EQ(rows[3]->stateName->text, "?");
  EXPECT_EQ(rows[3]->stateRange->text, "?-?");
  EXPECT_EQ(rows[3]->stateDescription->text, "?");
  EXPECT_FALSE(Shown(rows[3]->greyLine.Get()) || Shown(rows[3]->yellowLine.Get()));
  // A future row hides its content but still keeps the ids it was given.
  EXPECT_EQ(rows[3]->AgeId(), 1004);
  EXPECT_EQ(rows[3]->IconId(), 14);
}

TEST_F(RowsTest, TheLineGrowsOnRealTimeOnlyWhenAnimated) {
  // Age 2 lies before the current age 3, so its yellow line is in use. Setting 0.3 by hand on the
  // row that is not animated makes any later write to its fill visible.
  User().CurPlayerAgeIndex = 3;
  StateInfoItemView* still = Row<StateInfoItemView>(2);
  still->yellowLine->SetFillAmount(0.3f);
  StateInfoItemView* grows = Row<StateInfoItemView>(2, true);
  // The fill is already 0 before a frame has run, so the line does not flash full first.
  EXPECT_EQ(grows->yellowLine->fillAmount(), 0.0f);
  engine::Time::SetTimeScale(0);  // a paused game does not hold it back
  // The growth starts after a delay: at 0.75 seconds nothing has moved, and at 3.35 seconds in all
  // the line is full.
  engine.StepSeconds(0.75f);
  EXPECT_EQ(grows->yellowLine->fillAmount(), 0.0f);
  engine.StepSeconds(2.6f);
  EXPECT_EQ(grows->yellowLine->fillAmount(), 1.0f);
  EXPECT_EQ(still->yellowLine->fillAmount(), 0.3f);
  // The scale is static and not part of this fixture, so it is put back for whatever runs next.
  engine::Time::SetTimeScale(1);
}

TEST_F(RowsTest, TheMonsterTwinReadsTheEventRecordAndItsAgeTable) {
  // The two records hold different ages on purpose. Had the row read the player's 4, age 2 would
  // be past and its status blank instead of "!".
  Player::CurrentUserEvent().CurPlayerAgeIndex = 2;
  User().CurPlayerAgeIndex = 4;
  // Ages count from 1, so the number of table items is also the last age; the test follows the
  // table when ages are added.
  const int last = static_cast<int>(DesignTableOf<MonsterTimelineConfig>().items.size());
  StateInfoItemView* current = Row<MonsterStateInfoItemView>(2);
  StateInfoItemView* end = Row<MonsterStateInfoItemView>(last);
  EXPECT_EQ(current->stateStatus->text, "!");
  EXPECT_EQ(end->stateName->text, "?");
  EXPECT_FALSE(Shown(end->greyLine.Get()) || Shown(end->yellowLine.Get()));
}

// Members are initialised in the order they are declared, so root has to stay first: the others
// attach to it.
struct ProgressCard {
  GameObject* root = GameObject::Create("card");
  engine::Text* text = root->AddComponent<engine::Text>();
  engine::Image* fill = GameObject::Create("fill", root->transform())->AddComponent<engine::Image>();
  GameObject* mark = GameObject::Create("mark", root->transform());
};

TEST_F(RowsTest, FragmentProgressAgainstTheLevelsThresholds) {
  const int top = std::numeric_limits<int>::max();
  struct Case {
    int fragments, lo, hi;
    std::string text;
    float fill;
    bool enough;
  };
  // Text and fill count from the lower threshold: 3 fragments between 2 and 6 give 3-2 = 1 of 6-2
  // = 4, so "1/4" and 0.25. With 9 the text runs on to "7/4" while the fill stops at 1. An upper
  // threshold of the largest int means there is no next level, so the bar is empty and nothing is
  // marked. Equal thresholds count as reached, with a full bar instead of a division by zero.
  for (const Case& c : std::vector<Case>{{3, 2, 6, "1/4", 0.25f, false},
                                         {9, 2, 6, "7/4", 1.0f, true},
                                         {6, 2, 6, "4/4", 1.0f, true},
                                         {30, 25, top, "Max level", 0.0f, false},
                                         {4, 4, 4, "0/0", 1.0f, true}}) {  // a level asking for nothing
    ProgressCard card;
    FragmentProgress::Show(c.fragments, c.lo, c.hi, *card.text, *card.fill, card.mark);
    EXPECT_EQ(card.text->text, c.text);
    EXPECT_NEAR(card.fill->fillAmount(), c.fill, 1e-6f) << c.text;
    EXPECT_EQ(card.fill->color, c.enough ? GlobalFunction::GetGreenColor() : GlobalFunction::GetGreyColor()) << c.text;
    EXPECT_EQ(card.mark->activeSelf(), c.enough) << c.text;
  }
}

// The number and the fill sit under the progress object, so switching that one object hides or
// shows both.
RuneItemView* MakeRuneCard() {
  auto* root = GameObject::Create("rune");
  auto* view = root->AddComponent<RuneItemView>();
  view->background = AddWidget<engine::Image>(root->transform(), "background");
  view->icon = AddWidget<engine::Image>(root->transform(), "icon");
  view->levelText = AddWidget<engine::Text>(root->transform(), "levelText");
  GameObject* progress = GameObject::Create("progress", root->transform());
  view->progressObject = progress;
  view->numberFragment = AddWidget<engine::Text>(progress->transform(), "numberFragment");
  view->fillAmountLevel = AddWidget<engine::Image>(progress->transform(), "fill");
  view->upgradeNotify = GameObject::Create("upgradeNotify", root->transform());
  view->newTagObj = GameObject::Create("newTag", root->transform());
  return view;
}

TEST_F(RowsTest, RuneCards) {
  // The stored level counts from 0 and the card shows it plus one: 1 reads "Level 2", and 9
  // further down reads "Level 10".
  User().CurrentRunes.Set(30201, RuneData(3, 1));  // new, level 2
  RuneItemView* reward = MakeRuneCard();
  reward->SetData(30201);
  EXPECT_EQ(reward->icon->sprite.name, "sprite_ui_rune_30201");
  EXPECT_EQ(reward->background->sprite.name, "Purple");
  EXPECT_TRUE(reward->newTagObj->activeSelf());
  EXPECT_EQ(reward->levelText->text, "Level 2");
  // SetData leaves the progress part hidden; SetDataInfo is the call that shows it.
  EXPECT_FALSE(reward->progressObject->activeSelf());

  RuneItemView* info = MakeRuneCard();
  // Switched off first, so that finding it on afterwards proves SetDataInfo did it.
  info->progressObject->SetActive(false);
  const int lastLevel = 9;  // past the thresholds' end
  info->SetDataInfo(30001, RuneData(40, lastLevel));
  EXPECT_TRUE(info->progressObject->activeSelf());
  EXPECT_EQ(info->levelText->text, "Level 10");
  EXPECT_EQ(info->numberFragment->text, "Max level");
  EXPECT_FALSE(info->upgradeNotify->activeSelf());
  EXPECT_EQ(info->background->sprite.name, "Grey");
  // Exactly the required number of fragments already counts as enough. The same card is used
  // again, so the notice must also come back on after the last level had turned it off.
  info->SetDataInfo(30001, RuneData(RuneHelper::GetRequiredFragmentToLevel(2), 2));
  EXPECT_EQ(info->fillAmountLevel->fillAmount(), 1.0f);
  EXPECT_TRUE(info->upgradeNotify->activeSelf());
}

EventQuestItemView* MakeQuestRow() {
  auto* root = GameObject::Create("quest");
  auto* view = root->AddComponent<EventQuestItemView>();
  view->description = AddWidget<engine::Text>(root->transform(), "description");
  view->resourceValue = AddWidget<engine::Text>(root->transform(), "resourceValue");
  view->resourceIcon = AddWidget<engine::Image>(root->transform(), "resourceIcon");
  view->backgroundImage = AddWidget<engine::Image>(root->transform(), "background");
  view->tickIcon = AddWidget<engine::Image>(root->transform(), "tick");
  return view;
}

TEST_F(RowsTest, EventQuestRowShowsItsRewardUntilDoneThenATick) {
  EventQuestItemView* row = MakeQuestRow();
  // The last argument is the progress: 0 leaves the quest open and the reward visible, 1 below
  // completes it.
  row->SetData(QuestData(101, QuestType::UnlockUnit2, 1, 0));
  EXPECT_EQ(row->backgroundImage->sprite.name, "sprite-ui-btn-black");
  EXPECT_EQ(row->resourceIcon->sprite.name, "2100007");
  EXPECT_EQ(row->resourceValue->text, "300");
  EXPECT_TRUE(Shown(row->resourceIcon.Get()) && Shown(row->resourceValue.Get()));
  EXPECT_FALSE(Shown(row->tickIcon.Get()));
  EXPECT_FALSE(row->description->text.empty());

  // Setting the same row again has to undo the first state as well: the reward's icon and value go
  // off as the tick comes on.
  row->SetData(QuestData(101, QuestType::UnlockUnit2, 1, 1));
  EXPECT_EQ(row->backgroundImage->sprite.name, "sprite-ui-btn-yellow");
  EXPECT_FALSE(Shown(row->resourceIcon.Get()) || Shown(row->resourceValue.Get()));
  EXPECT_TRUE(Shown(row->tickIcon.Get()));
  EXPECT_EQ(row->Quest().progress, 1);
}

}  // namespace
