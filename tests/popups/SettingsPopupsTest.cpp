/*
 * Drives the settings popup and the dialogs around it (language list, yes/no question, gift code)
 * through taps on the running game, then checks widgets, the user record and posted notifications.
 * Tests that need the settings popup reach it with OpenSettings once StartGame has run; the
 * language and gift-code popups are opened from its rows and looked up by scene name. Popup
 * objects outlive their closing: a pointer taken during one showing is used again in the next, so
 * several tests check what a second showing keeps and what it resets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UI/Popup/ConfirmPopupData.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/io/HttpClient.h"
#include "engine/text/Localization.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Rows/LanguageElement.h"
#include "home/Scenes/HomeScene/Tabs/BattleTab.h"
#include "popups/Settings/ConfirmPopup.h"
#include "popups/Settings/GiftCodePopup.h"
#include "popups/Settings/LanguagePopup.h"
#include "popups/Settings/SettingPopup.h"

namespace {

// The settings popup as the player reaches it: the battle page's settings button on the home screen.
class SettingsPopupsTest : public fixtures::ScreenTest {
 protected:
  // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
  // returns a pointer. A failed tap is therefore only recorded, and the lookup still runs.
  SettingPopup* OpenSettings() {
    auto* page = Home()->root()->GetComponentInChildren<BattleTab>(true);
    EXPECT_TRUE(Tap(page->settingBtn.Get()));
    return root->Find<SettingPopup>(std::string(SceneName::SettingPopup));
  }
  template <class T>
  T* Popup(std::string_view name) {
    return root->Find<T>(std::string(name));
  }
  // Searches only the sources listed as looping, which is where a sound started with Play(id,
  // true) is found.
  bool Looping(std::string_view id) {
    for (const auto& sound : SoundManager::Instance()->loopingAudioSources())
      if (sound.soundInfo.id == id) return true;
    return false;
  }
  // A null object counts as not shown. The hierarchy flag is read, so an object that is active
  // itself but sits under a hidden parent also counts as not shown.
  static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  // Names come back in row order, so one comparison checks both the texts and the order.
  static std::vector<std::string> RowNames(LanguagePopup* popup) {
    std::vector<std::string> names;
    for (const auto& row : popup->Elements()) names.push_back(row->_nameLocale->text);
    return names;
  }
  // Reads the tick's own flag, so the answer does not depend on whether the popup around it is
  // open.
  static std::vector<bool> Ticks(LanguagePopup* popup) {
    std::vector<bool> ticks;
    for (const auto& row : popup->Elements()) ticks.push_back(row->_tick->activeSelf());
    return ticks;
  }
};

TEST_F(SettingsPopupsTest, ShowsVersionAndSwitchesAndTheSwitchesStopTheirSounds) {
  engine::Application::Current().version = "1.4.2";
  StartGame();
  SettingPopup* settings = OpenSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"SettingPopup"});
  EXPECT_EQ(settings->versionText->text, "1.4.2");
  EXPECT_TRUE(settings->ambienceButton->isOn());
  EXPECT_TRUE(settings->soundEffectButton->isOn());
  EXPECT_TRUE(Shown(settings->connectAccountRow.Get()));
  EXPECT_FALSE(Shown(settings->giftCodeRow.Get())) << "a guest has no gift-code entry";

  // Puts a known loop in place and proves it is there, so its absence after the tap can be put
  // down to the switch.
  SoundManager::Instance()->Play("phase_1", true);
  ASSERT_TRUE(Looping("phase_1"));
  EXPECT_TRUE(Tap(settings->ambienceButton.Get()));
  EXPECT_FALSE(User().IsMusicOn);
  EXPECT_FALSE(Looping("phase_1")) << "switched off, the music stops at once";
  EXPECT_TRUE(Tap(settings->soundEffectButton.Get()));
  EXPECT_FALSE(User().IsSoundEffectsOn);
  // A frame passes before counting, so a click sound that began with the next step would be caught
  // as well.
  engine.Step();
  EXPECT_EQ(SoundsPlaying("Click_Sound"), 0) << "the click of the switch that turned effects off is silent";

  // Shown again, the switches read the record.
  settings->closeButton->Click();
  settings = OpenSettings();
  EXPECT_FALSE(settings->ambienceButton->isOn());
  EXPECT_FALSE(settings->soundEffectButton->isOn());
  // This tap must flip the stored "off" to "on". A switch that had fallen back to "on" when shown
  // again would write false here.
  EXPECT_TRUE(Tap(settings->ambienceButton.Get()));
  EXPECT_TRUE(User().IsMusicOn);
}

TEST_F(SettingsPopupsTest, LanguageRowsAreMadeOnceTickByContainmentAndAChoiceIsStoredAndPostedOnce) {
  // Each locale covers one naming rule: "ENGLISH" is lowered to "English", "español" gets a
  // capital, Japanese has no case and stays as it is, and an empty native name falls back to the
  // locale name, so "Old English (en)" becomes "Old english (en)".
  engine::Localization::Current().SetAvailableLocales({{"en", "English (en)", "ENGLISH"},
                                                       {"es", "Spanish (es)", "español"},
                                                       {"ja", "Japanese (ja)", "日本語"},
                                                       {"enx", "Old English (en)", ""}});
  StartGame();
  ASSERT_EQ(engine::Localization::Current().SelectedLocale()->name, "English (en)");
  SettingPopup* settings = OpenSettings();
  EXPECT_TRUE(Tap(settings->LanguageButton.Get()));
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"LanguagePopup"}) << "the settings popup is closed";
  auto* languages = Popup<LanguagePopup>(SceneName::LanguagePopup);
  ASSERT_EQ(languages->Elements().size(), 4u);
  EXPECT_EQ(RowNames(languages), (std::vector<std::string>{"English", "Español", "日本語", "Old english (en)"}));
  // "Old English (en)" contains the selected "English (en)".
  EXPECT_EQ(Ticks(languages), (std::vector<bool>{true, false, false, true}));
  // One listener for each row: a second one would store and post the same choice twice.
  for (const auto& row : languages->Elements()) EXPECT_EQ(row->_selectButton->onClick.ListenerCount(), 1);
  // The normal colours alternate by row index: even rows take color1, odd rows color2.
  EXPECT_EQ(languages->Elements()[0]->_selectButton->colors.normalColor, languages->color1);
  EXPECT_EQ(languages->Elements()[1]->_selectButton->colors.normalColor, languages->color2);
  EXPECT_EQ(languages->Elements()[2]->_selectButton->colors.normalColor, languages->color1);

  // Created after the popup has opened, so only posts caused by the tap are counted.
  fixtures::PostCounter changed{std::string(NT::ChangeLanguage)};
  engine::Button* spanish = languages->Elements()[1]->_selectButton.Get();
  EXPECT_EQ(spanish->gameObject()->name, "Language_es");
  EXPECT_TRUE(Tap(spanish));
  EXPECT_EQ(changed.count, 1);
  EXPECT_EQ(User().SelectedLanguage, "Spanish (es)");
  EXPECT_EQ(engine::Localization::Current().SelectedLocale()->code, "es");
  // No other locale name contains "Spanish (es)", so a single tick is left, and the containment
  // match on the fourth row goes away with the English choice.
  EXPECT_EQ(Ticks(languages), (std::vector<bool>{false, true, false, false}));

  // Closing returns to the home screen; reopening makes no second set of rows.
  EXPECT_TRUE(Tap(languages->closeButton.Get()));
  EXPECT_TRUE(OpenPopupNames().empty());
  settings = OpenSettings();
  EXPECT_TRUE(Tap(settings->LanguageButton.Get()));
  // The list and the container are both checked, since row objects added under the container
  // without being listed would escape the first check.
  EXPECT_EQ(languages->Elements().size(), 4u);
  EXPECT_EQ(languages->container->Children().size(), 4u);
}

TEST_F(SettingsPopupsTest, ReInitialisingARowKeepsOneListener) {
  StartGame();
  engine::GameObject* row = LanguageElement::Template()->Instantiate();
  auto* element = row->GetComponent<LanguageElement>();
  int picks = 0;
  const engine::Locale english{"en", "English (en)", "English"};
  // Both calls count into the same variable, while white and black tell which call's colour won.
  // If the second call added a listener instead of replacing the first, one click would give picks
  // == 2.
  element->Init(
      english, [&](const engine::Locale&) { ++picks; }, engine::Color::white());
  element->Init(
      english, [&](const engine::Locale&) { ++picks; }, engine::Color::black());
  row->SetActive(true);
  EXPECT_EQ(element->_selectButton->onClick.ListenerCount(), 1);
  EXPECT_TRUE(element->_selectButton->Click());
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(element->_selectButton->colors.normalColor, engine::Color::black());
  // Init changes the normal colour and leaves the pressed one at the ColorBlock default.
  EXPECT_EQ(element->_selectButton->colors.pressedColor, engine::ColorBlock{}.pressedColor);
}

TEST_F(SettingsPopupsTest, AConfirmWithOnlyContentShowsTheDefaultsAndNoOnlyCloses) {
  StartGame();
  int yes = 0;
  bool closedBeforeYes = false;
  ConfirmPopupData data;
  data.contentText = "Really?";
  // The action notes whether the popup is still open at the moment it runs, which fixes the order:
  // close first, then act. It captures locals by reference, so it must not run after the test has
  // returned.
  data.yesAction = [&] {
    ++yes;
    closedBeforeYes = !root->IsPopupOpen(std::string(SceneName::ConfirmPopup));
  };
  auto* confirm = dynamic_cast<ConfirmPopup*>(root->ShowPopup(std::string(SceneName::ConfirmPopup), data));
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->content->text, "Really?");
  EXPECT_EQ(confirm->yesTmp->text, "Confirm");
  EXPECT_EQ(confirm->noTmp->text, "Cancel");
  EXPECT_EQ(confirm->titleTmp->text, "Notice");
  EXPECT_TRUE(Tap(confirm->buttonNo.Get()));
  EXPECT_TRUE(OpenPopupNames().empty());
  EXPECT_EQ(yes, 0);

  // The same data is shown again with two more fields filled. The given texts must replace the
  // "Confirm" and "Notice" that the first showing left on the same popup object.
  data.yesText = "Go";
  data.title = "Sure?";
  root->ShowPopup(std::string(SceneName::ConfirmPopup), data);
  EXPECT_EQ(confirm->yesTmp->text, "Go");
  EXPECT_EQ(confirm->titleTmp->text, "Sure?");
  EXPECT_TRUE(Tap(confirm->buttonYes.Get()));
  EXPECT_EQ(yes, 1);
  EXPECT_TRUE(closedBeforeYes);

  // Opened again without data, it asks nothing: the earlier yes does not run again.
  root->ShowPopup(std::string(SceneName::ConfirmPopup));
  EXPECT_EQ(confirm->content->text, "");
  EXPECT_TRUE(Tap(confirm->buttonYes.Get()));
  EXPECT_EQ(yes, 1);
}

TEST_F(SettingsPopupsTest, AGiftCodeWithoutInputSendsNothing) {
  // A bound player id makes the gift-code row appear; the guest in the first test has none and
  // does not see it.
  StartGame([](UserInfo& user) { user.BindingPlayerId = "acc-1"; });
  SettingPopup* settings = OpenSettings();
  ASSERT_TRUE(Shown(settings->giftCodeRow.Get()));
  EXPECT_TRUE(Tap(settings->giftCodeButton.Get()));
  // The gift-code popup opens on top of the settings popup, whereas the language popup takes its
  // place.
  EXPECT_EQ(OpenPopupNames(), (std::vector<std::string>{"SettingPopup", "GiftCodePopup"}));
  auto* gift = Popup<GiftCodePopup>(SceneName::GiftCodePopup);
  EXPECT_TRUE(Tap(gift->confirmButton.Get()));
  // Gives the toast time to appear, and a wrongly sent request time to show up as in flight.
  Pass(std::chrono::milliseconds(100));
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Enter a gift code"});
  EXPECT_EQ(engine::HttpClient::InFlight(), 0u);
}

}  // namespace
