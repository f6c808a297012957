/*
 * Checks the content check itself: that the shipped tables name only keys which exist, and that a
 * key taken away is reported in an exact wording. Each test builds a set of catalogues, changes it
 * where needed and moves it into GameContent::Check together with the shipped configs. The first
 * test uses the real figures and registered screens, while the others replace some of these
 * lookups so that only their own damage shows up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/Content/ShippedTemplates.h"
#include "battle/ContentCheck/GameContent.h"
#include "engine/core/GameObject.h"
#include "popups/PopupsScreens.h"
#include "rules/GameData/TableFixtures.h"
#include "screens/HomeScreens.h"
#include "screens/ModesScreens.h"
#include "startup/RootScene.h"

namespace {

// The shipped tables and catalogues.
class GameContentTest : public tables::ShippedConfigTest {
 protected:
  // The shipped catalogues with every figure present, so a test sees only what it breaks.
  static ContentCatalogues Shipped() {
    ContentCatalogues catalogues = ContentCatalogues::OfEngine();
    catalogues.hasFigure = [](const std::string&) { return true; };
    return catalogues;
  }
};

// Screens the code names but no subsystem builds yet: their orders register them. One a line, so that taking a
// name off touches its line only.
// clang-format off
const std::set<std::string> kScreensNotBuiltYet = {};
// clang-format on

TEST_F(GameContentTest, EveryKeyTheShippedGameNamesExistsWithTheShippedFiguresAndBuiltScreens) {
  // Figures and screens have to be registered before the check runs, because a name without a
  // registration counts as a problem.
  ShippedTemplates::RegisterMissing();
  auto* screens = engine::GameObject::Create("RootScene")->AddComponent<RootScene>();
  RegisterHomeScreens(*screens);
  RegisterModesScreens(*screens);
  RegisterPopupsScreens(*screens);
  ContentCatalogues catalogues = ContentCatalogues::OfEngine();
  // The lambda keeps a pointer to the root scene and is called during the check, so the scene has
  // to live until Check returns.
  catalogues.hasScreen = [screens](const std::string& name) {
    return screens->IsRegistered(name) || kScreensNotBuiltYet.count(name) > 0;
  };
  EXPECT_EQ(GameContent::Check(*configs, std::move(catalogues)).ToString(), "Content check: 0 problems");
}

// Each case damages one catalogue and expects exactly one problem, even where several rows may use
// the key. The text in brackets names the place of the first use, such as items[4].iconId for
// age_name_5.
TEST_F(GameContentTest, AMissingKeyIsReportedOnceWithTheFirstRowThatNamesIt) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // on the catalogues they are given.
    void (*breakIt)(ContentCatalogues&);
    std::string expected;
  };
  const Case cases[] = {
      {"text of a table row", [](ContentCatalogues& c) { c.stringTables["KTR.en"].erase("age_name_5"); },
       "text \"age_name_5\" (GameData.TimelineConfig items[4].iconId): missing in KTR.en"},
      {"sound of a line-up unit", [](ContentCatalogues& c) { c.sounds.erase("sfx_100112"); },
       "sound \"sfx_100112\" (GameData.TimelineConfig items[0].playerUnit.secondUnit): missing in the sound "
       "table"},
      {"sprite of an atlas",
       [](ContentCatalogues& c) {
         // The atlas is rebuilt from a copy of its sprites without "7" and added again under the
         // same name, which takes the place of the full one.
         std::vector<engine::Sprite> kept;
         for (const engine::Sprite& sprite : c.sprites.FindAtlas("sprite_age_icon_atlas")->Sprites())
           if (sprite.name != "7") kept.push_back(sprite);
         c.sprites.AddAtlas("sprite_age_icon_atlas", kept);
       },
       "sprite \"sprite_age_icon_atlas[7]\" (GameData.TimelineConfig items[6].iconId): missing in the atlas "
       "\"sprite_age_icon_atlas\""},
      {"figure of a unit", [](ContentCatalogues& c) { c.hasFigure = [](const std::string& k) { return k != "8001"; }; },
       "figure \"8001\" (GameData.TimelineConfig items[0].playerUnit.secondUnit): no object template registered"},
      {"a text that hides its argument",
       [](ContentCatalogues& c) { c.stringTables["KTR.en"]["number_wave_text"] = "Wave"; },
       "text \"number_wave_text\" (LocalizeKeys): \"Wave\" in KTR.en shows none of the arguments its callers pass 1 "
       "argument"},
      {"a text that shows more than it gets",
       [](ContentCatalogues& c) { c.stringTables["KTR.en"]["level"] = "Level {0} of {1}"; },
       "text \"level\" (LocalizeKeys): \"Level {0} of {1}\" in KTR.en shows {1} but its callers pass 1 argument"},
      {"an unregistered screen",
       [](ContentCatalogues& c) { c.hasScreen = [](const std::string& n) { return n != "PausePopup"; }; },
       "screen \"PausePopup\" (SceneName): no screen or popup registered"},
  };
  for (const Case& c : cases) {
    // Built anew for every case, because Check takes the catalogues by move and the damage of one
    // case must not reach the next.
    ContentCatalogues catalogues = Shipped();
    // Has to come before breakIt, since the last case installs its own hasScreen and would
    // otherwise be overwritten.
    catalogues.hasScreen = [](const std::string&) { return true; };
    c.breakIt(catalogues);
    ContentReport report = GameContent::Check(*configs, std::move(catalogues));
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(report.empty()) << c.name;
    EXPECT_EQ(report.problems.front().ToString(), c.expected) << c.name;
    EXPECT_EQ(report.problems.size(), 1u) << report.ToString();
  }
}

// The sound is listed first although the text was removed first, so the order of the report comes
// from the check and not from the order of the damage.
TEST_F(GameContentTest, TheReportCountsAndListsEachProblem) {
  ContentCatalogues catalogues = Shipped();
  catalogues.stringTables["KTR.en"].erase("tip_shop");
  catalogues.sounds.erase("Ambience_Event");
  std::string report = GameContent::Check(*configs, std::move(catalogues)).ToString();
  EXPECT_EQ(report,
            "Content check: 2 problems\n"
            "  sound \"Ambience_Event\" (GameData.MonsterTimelineConfig items[0].ambienceId): missing in the sound "
            "table\n"
            "  text \"tip_shop\" (TipsKey): missing in KTR.en");
}

}  // namespace
