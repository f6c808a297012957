/*
 * Checks how a language is chosen, how keys become text, and whether the shipped string table
 * covers the keys the game builds. The fixture registers its own fields as the player settings, so
 * a test picks a stored language by assigning a string. InitSelectedLocale must run before a
 * lookup, since texts come from the selected locale. A key without an entry comes back as the key
 * itself, and the table test relies on that to detect gaps.
 */
#include <gtest/gtest.h>

#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/PlayerSettings.h"
#include "engine/core/Engine.h"
#include "engine/text/Localization.h"

namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings receive pointers to the fixture's fields, so a later change to language is seen
    // without registering again.
    PlayerSettings::Register([this] {
      return std::optional<PlayerSettings::Fields>({&musicOn, &effectsOn, &language});
    });
  }
  std::string Selected() {
    auto& s = engine::Localization::Current().SelectedLocale();
    return s ? s->code : "<none>";
  }

  engine::Engine engine;
  bool musicOn = true, effectsOn = true;
  std::string language;
};

TEST_F(LocalizationTest, LocaleChoiceFallsBackToDeviceThenEnglish) {
  auto& loc = engine::Localization::Current();
  // Vietnamese is listed first, so a case that ends in English shows a deliberate fallback and not
  // just the first entry.
  loc.SetAvailableLocales({{"vi", "Vietnamese (vi)", ""}, {"en", "English (en)", ""}, {"fr", "French (fr)", ""}});
  // The stored language is tried first, then the device language, then English. Klingon on a
  // Vietnamese device skips the unknown stored name and gives vi; Klingon for both gives en.
  struct Case {
    std::string stored, device, expected;
  } cases[] = {
      {"French", "Vietnamese", "fr"}, {"Klingon", "Vietnamese", "vi"}, {"", "French", "fr"},
      {"Klingon", "Klingon", "en"},   {"french", "English", "en"},  // the stored text matches case-sensitively
  };
  for (const auto& c : cases) {
    language = c.stored;
    loc.systemLanguage = c.device;
    LocalizationUtils::InitSelectedLocale();
    EXPECT_EQ(Selected(), c.expected) << c.stored << "/" << c.device;
  }
  EXPECT_EQ(language, "french");  // selecting never writes the stored choice
  // The stored text is still "french" and the device still English; neither is available now, nor
  // is the English fallback, so the earlier selection is cleared.
  loc.SetAvailableLocales({{"vi", "Vietnamese (vi)", ""}});
  LocalizationUtils::InitSelectedLocale();
  EXPECT_EQ(Selected(), "<none>");
}

TEST_F(LocalizationTest, LookupAndFormatting) {
  LocalizationUtils::InitSelectedLocale();  // the shipped locales: English
  EXPECT_EQ(LocalizationUtils::GetGeneralLocalized(""), "");
  // The argument fills the placeholder in the text, which turns 3 into "Wave 3".
  EXPECT_EQ(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::NUMBER_WAVE_TEXT, 3), "Wave 3");
  EXPECT_EQ(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::NO_INTERNET),
            "No internet connection. Please try again.");
  EXPECT_EQ(LocalizationUtils::GetResourceLocalized(ResourceID::CoinInGame, 0), "Battle coins");
  EXPECT_EQ(LocalizationUtils::GetLoginSuccessLocalized(2), "Signed in");
  EXPECT_EQ(LocalizationUtils::GetStatLocalized(StatType::AtkSpeed), "Attack speed");
  EXPECT_EQ(LocalizationUtils::GetGeneralLocalized("no_such_key"), "no_such_key");  // the component's placeholder
}

TEST(LocalizeKeysTest, KeysAndBuilders) {
  // The key text is what the string table is searched for, and it need not match the constant's
  // spelling.
  EXPECT_EQ(LocalizeKeys::NOT_ENOUGHT_GEM, "not_enough_gem");
  EXPECT_EQ(LocalizeKeys::CLAIM, "claim_2");
  EXPECT_EQ(LocalizeKeys::DUNGEON_TAB_TITLE, "dungeon_tab_title");
  // Builders turn the enumerator's name into snake case and add a prefix or suffix; the 7 passed
  // for the resources below leaves no trace in these keys.
  EXPECT_EQ(LocalizeKeys::GetEntityStatKey(StatType::BonusFoodProduction), "stat_bonus_food_production");
  EXPECT_EQ(LocalizeKeys::GetQuestKey(QuestType::SpawnUnit1), "quest_spawn_unit_1");
  EXPECT_EQ(LocalizeKeys::GetResourceNameKey(ResourceID::CoinInGame, 7), "coin_in_game");
  EXPECT_EQ(LocalizeKeys::GetResourceDescriptionKey(ResourceID::Coin, 7), "coin_desc");
}

TEST(StringTableTest, HoldsEveryKeyTheGameNames) {
  engine::Engine engine;
  LocalizationUtils::InitSelectedLocale();
  // Starts after the locale is selected, so the warning count at the end covers only the lookups.
  engine::LogCapture log;
  std::vector<std::string> keys = {"save_failed",   "load_success",    "confirm",  "cancel",      "save_success",
                                   "login_success", "final_wave_text", "tip_shop", "tip_lose_11", "tip_win_3"};
  // Walking the enum tables means that a newly listed resource or stat without a text fails here.
  for (auto id : engine::EnumNames<ResourceID>::values) {
    keys.push_back(LocalizeKeys::GetResourceNameKey(id.first, 0));
    keys.push_back(LocalizeKeys::GetResourceDescriptionKey(id.first, 0));
  }
  for (auto stat : engine::EnumNames<StatType>::values) keys.push_back(LocalizeKeys::GetEntityStatKey(stat.first));
  // Text equal to its key means that the entry is missing.
  for (const auto& key : keys) EXPECT_NE(LocalizationUtils::GetGeneralLocalized(key), key) << key;
  EXPECT_NE(LocalizationUtils::GetResourceDescriptionLocalized(ResourceID::Gem, 0), "gem_description");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

}  // namespace
