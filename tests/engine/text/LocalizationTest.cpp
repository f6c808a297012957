/*
 * Checks locale lists and string tables read from JSON files in a temporary assets folder. A
 * lookup goes from the selected locale to the table file named after it, then to the key, and
 * falls back to showing the key itself when a step fails. The cases also cover how often such
 * failures are logged and how numbered placeholders are filled in.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/Localization.h"
#include "fixtures/TempDir.h"

namespace {
using engine::Locale;
using engine::Localization;

class LocalizationTest : public ::testing::Test {
 protected:
  fixtures::TempDir assets;
  engine::Engine engine;
  // Members are initialised in declaration order, so the engine already exists when
  // Localization::Current() is called here.
  Localization& text = Localization::Current();

  void SetUp() override {
    engine::ContentLoader::Current().SetAssetsRoot(assets.Path());
    // The raw strings for this file need the delimiter j, because names such as "English (en)"
    // contain a parenthesis followed by a quote, which would end a plain raw string.
    assets.Write("Locales.json", R"j([
      {"code": "en", "name": "English (en)", "nativeName": "English"},
      {"code": "vi", "name": "Vietnamese (vi)", "nativeName": "Tiếng Việt"},
      {"code": "zh-Hans", "name": "Chinese (Simplified) (zh-Hans)"}
    ])j");
    assets.Write("KTR.en.json", R"({"battle_tab_title": "Battle", "number_wave_text": "Wave {0}/{1}"})");
    // Leaves out number_wave_text on purpose, and zh-Hans gets no table at all; the tests for
    // missing texts depend on both gaps.
    assets.Write("KTR.vi.json", R"({"battle_tab_title": "Trận đấu"})");
  }
};

TEST_F(LocalizationTest, LocalesComeInTheAssetsOrder) {
  const auto& locales = text.AvailableLocales();
  ASSERT_EQ(locales.size(), 3u);
  EXPECT_EQ(locales[0], (Locale{"en", "English (en)", "English"}));
  EXPECT_EQ(locales[1].nativeName, "Tiếng Việt");
  EXPECT_EQ(locales[2].nativeName, "");
  // Compares addresses: the lookup returns a pointer into the list itself, and null for an unknown
  // code.
  EXPECT_EQ(text.FindLocale("zh-Hans"), &locales[2]);
  EXPECT_EQ(text.FindLocale("fr"), nullptr);
  EXPECT_FALSE(text.SelectedLocale());
  EXPECT_EQ(text.systemLanguage, "English");
}

TEST_F(LocalizationTest, LooksUpTheSelectedLocalesTable) {
  text.SetSelectedLocale(*text.FindLocale("en"));
  EXPECT_EQ(text.GetLocalizedString("KTR", "battle_tab_title"), "Battle");
  EXPECT_EQ(text.GetLocalizedString("KTR", "number_wave_text", {"3", "10"}), "Wave 3/10");

  text.SetSelectedLocale(*text.FindLocale("vi"));
  EXPECT_EQ(text.GetLocalizedString("KTR", "battle_tab_title"), "Trận đấu");
}

TEST_F(LocalizationTest, MissingTextsShowTheirKey) {
  engine::LogCapture log;
  EXPECT_EQ(text.GetLocalizedString("KTR", "battle_tab_title"), "battle_tab_title");  // nothing selected

  text.SetSelectedLocale(*text.FindLocale("vi"));
  EXPECT_EQ(text.GetLocalizedString("KTR", "number_wave_text"), "number_wave_text");
  EXPECT_EQ(text.GetLocalizedString("KTR", "number_wave_text"), "number_wave_text");
  // One warning for battle_tab_title with nothing selected and one for number_wave_text, although
  // the latter was looked up twice.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2);  // once per key
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "'number_wave_text' in string table 'KTR.vi'"));

  text.SetSelectedLocale(*text.FindLocale("zh-Hans"));  // no table file
  EXPECT_EQ(text.GetLocalizedString("KTR", "battle_tab_title"), "battle_tab_title");
  EXPECT_EQ(text.GetLocalizedString("KTR", "daily_task"), "daily_task");
  // Two different keys were asked for, but the missing table is reported just once.
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "unknown content key 'KTR.zh-Hans'"));
}

TEST_F(LocalizationTest, MalformedAssetsAreReportedAndReadAsEmpty) {
  // Replaces files written in SetUp. This works because the assets are not read until first asked
  // for, so the writes must come before any query.
  assets.Write("KTR.en.json", R"({"battle_tab_title": "Battle", "level": 3})");
  assets.Write("Locales.json", R"j([{"code": "en", "name": "English (en)"}, {"code": "en", "name": "Again"}])j");
  engine::LogCapture log;

  // One repeated code empties the whole list; the first "en" entry is not kept either.
  EXPECT_TRUE(text.AvailableLocales().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "repeated code 'en'"));

  // The locale is built by hand because the list is empty and FindLocale would have nothing to
  // return.
  text.SetSelectedLocale(Locale{"en", "English (en)", ""});
  // This entry is well formed, but the number under "level" makes the whole table read as empty,
  // so the key comes back.
  EXPECT_EQ(text.GetLocalizedString("KTR", "battle_tab_title"), "battle_tab_title");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "'KTR.en': entry 'level' is not a text"));
}

TEST_F(LocalizationTest, LocalesSetInCodeReplaceTheAsset) {
  text.SetAvailableLocales({{"fr", "French (fr)", "français"}});
  ASSERT_EQ(text.AvailableLocales().size(), 1u);
  EXPECT_EQ(text.AvailableLocales()[0].code, "fr");
}

TEST(LocalizationSubstituteTest, ReplacesPlainIndexesOnly) {
  const std::vector<std::string> args = {"a", "b"};
  // Doubled braces stand for literal ones, so "{{0}} is {0}" becomes "{0} is a". An index past the
  // two arguments, a name or a format suffix leaves the placeholder as written.
  const std::pair<const char*, const char*> cases[] = {
      {"{0} and {1}", "a and b"},
      {"{1}{0}{1}", "bab"},
      {"{{0}} is {0}", "{0} is a"},
      {"{2} stays", "{2} stays"},
      {"{x} stays", "{x} stays"},
      {"{0:D2} stays", "{0:D2} stays"},
      {"open { brace", "open { brace"},
      {"}", "}"},
      {"", ""},
  };
  for (auto& [format, expected] : cases) EXPECT_EQ(Localization::Substitute(format, args), expected) << format;
}

}  // namespace
