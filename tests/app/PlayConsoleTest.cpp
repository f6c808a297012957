/*
 * Drives the game through its text console and compares what it prints. Each console test starts a
 * HostSession on a temporary data folder, pushes a screen built here out of engine widgets, steps
 * a frame and then sends command lines to PlayConsole. The console writes to a string stream that
 * Run empties first, so an answer can be compared alone. Commands that act on the game let time
 * pass; refused ones do not. The other tests cover the functions that turn rich text and object
 * names into plain words, and the readers that supply command lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/HostSession.h"
#include "app/play/CommandReader.h"
#include "app/play/PlayConsole.h"
#include "app/play/ScreenWidgets.h"
#include "core/Data/Player.h"
#include "core/UI/Badge/UIBadge.h"
#include "core/UI/Toast/ToastManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fixtures/TempDir.h"
#include "startup/RootScene.h"

namespace {

// Given text goes on a child named Label, as a button's caption, and not on the object itself.
// Without text there is no Label, and the console has to describe the widget from its object name.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, const std::string& text = "") {
  auto* go = engine::GameObject::Create(name, parent.transform());
  if (!text.empty()) engine::GameObject::Create("Label", go->transform())->AddComponent<engine::Text>()->text = text;
  return go;
}

// A screen of every kind of widget the console lists, made in the test as the game's factories make theirs.
struct WidgetScreen : engine::Controller {
  int starts = 0;
  engine::InputField* code = nullptr;
  static engine::Controller* Build(engine::GameObject& root) {
    auto* screen = root.AddComponent<WidgetScreen>();
    auto* start = Child(root, "StartButton", "<color=#fff>Start</color>");
    start->AddComponent<engine::Button>()->onClick.AddListener([screen] { ++screen->starts; });
    auto* badge = engine::GameObject::Create("Badge", start->transform())->AddComponent<UIBadge>();
    Child(*badge->gameObject(), "Dot");
    Child(root, "LockedButton", "Locked")->AddComponent<engine::Button>()->interactable = false;
    Child(root, "HiddenButton", "Hidden")->SetActive(false);
    Child(root, "SoundToggle", "Sound")->AddComponent<engine::Toggle>();
    screen->code = Child(root, "CodeField")->AddComponent<engine::InputField>();
    return screen;
  }
};

// Puts the text on the object itself, unlike Child, so that it reads as a text of the page and not
// as a widget's caption.
engine::GameObject* Text(engine::GameObject& parent, const std::string& name, const std::string& text) {
  auto* go = engine::GameObject::Create(name, parent.transform());
  go->AddComponent<engine::Text>()->text = text;
  return go;
}

// A page of rows and cards as the game's pages are made: texts beside their buttons, two cards with buttons of the
// same name, a faded row and one under a group that lets no tap through.
struct CardScreen : engine::Controller {
  static engine::Controller* Build(engine::GameObject& root) {
    auto* screen = root.AddComponent<CardScreen>();
    Text(root, "Title", "<size=120%>Upgrades</size>");
    Text(root, "FoodTitle", "Food");
    Text(root, "FoodStatus", "Lv. 3");
    Text(root, "FoodPriceTag", "<size=180%><sprite index=0></size><color=red>1.2K</color>");
    auto* upgrade = Child(root, "FoodUpgradeButton");
    upgrade->AddComponent<engine::Image>()->sprite.name = "sprite-ui-btn-grey";
    upgrade->AddComponent<engine::Button>();
    // Both cards hold an EnterButton with the same label, so only the card's Name text tells them
    // apart.
    for (const char* name : {"Zombie", "Legend"}) {
      auto* card = Child(root, std::string(name) + "Card");
      Text(*card, "Name", name);
      auto* enter = Child(*card, "EnterButton", "Enter");
      enter->AddComponent<engine::Image>()->sprite.name = "sprite-ui-btn-yellow";
      enter->AddComponent<engine::Button>();
    }
    // Alpha 0 hides the whole row: neither its hint nor its button may be printed.
    auto* faded = Child(root, "FadedRow");
    faded->AddComponent<engine::CanvasGroup>()->alpha = 0;
    Text(*faded, "Hint", "unseen");
    Child(*faded, "FadedButton", "Go")->AddComponent<engine::Button>();
    auto* covered = Child(root, "CoveredRow");
    // The group lets no tap through, so the button under it gets no number either.
    covered->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    Child(*covered, "CoveredButton", "Go")->AddComponent<engine::Button>();
    return screen;
  }
};

class PlayConsoleTest : public testing::Test {
 protected:
  static HostOptions OptionsIn(const fixtures::TempDir& dir) {
    HostOptions options;
    options.dataDir = (dir / "data").string();
    return options;
  }
  PlayConsoleTest() {
    std::string failure;
    EXPECT_TRUE(session.StartUp(failure)) << failure;
    session.root().Register("WidgetScreen", WidgetScreen::Build);
    screen = dynamic_cast<WidgetScreen*>(session.root().PushScreen("WidgetScreen"));
    session.Step();
    // The shown badge is what gives StartButton its (!) mark in the printed screen.
    if (auto* badge = screen->root()->GetComponentInChildren<UIBadge>()) badge->Show();
  }
  // Returns what this one line printed. It expects the console to go on, which is why the tests of
  // quit call console.Run themselves.
  std::string Run(const std::string& line) {
    out.str("");
    EXPECT_TRUE(console.Run(line));
    return out.str();
  }

  // The order of these members matters: the session's options need the folder's path, and the
  // console is built on the session and the stream, so it is made last and destroyed first.
  fixtures::TempDir dir;
  HostSession session{OptionsIn(dir), FixedClockStart()};
  WidgetScreen* screen = nullptr;
  std::ostringstream out;
  PlayConsole console{session, out};
};

TEST_F(PlayConsoleTest, PrintsTheScreenWithNumberedWidgetsAndTheirMarks) {
  console.Print();
  // CodeField has no label, so its object name is turned into the words "code field".
  EXPECT_EQ(out.str(),
            "== WidgetScreen ==\n"
            "Coin 0  Gem 0\n"
            "  1 StartButton \"Start\" (!)\n"
            "  2 LockedButton \"Locked\" (disabled)\n"
            "  3 SoundToggle \"Sound\" (off)\n"
            "  4 CodeField \"code field\" (input)\n");
}

TEST_F(PlayConsoleTest, TapsByNumberOrNameTypeAndWaitLetGameTimePass) {
  int frame = session.engine().time().frameCount;
  EXPECT_NE(Run("1").find("== WidgetScreen =="), std::string::npos);
  EXPECT_EQ(screen->starts, 1);
  Run("StartButton");
  EXPECT_EQ(screen->starts, 2);
  EXPECT_NE(Run("SoundToggle").find("SoundToggle \"Sound\" (on)"), std::string::npos);
  EXPECT_NE(Run("type 4 GIFT 2026").find("CodeField \"GIFT 2026\" (input)"), std::string::npos);
  EXPECT_EQ(screen->code->text, "GIFT 2026");
  Run("wait 2");
  // Four commands acted on a widget at 30 frames each, and wait 2 took 120 frames, which is 60 a
  // second: 120 + 120 = 240 in all.
  EXPECT_EQ(session.engine().time().frameCount, frame + 4 * 30 + 120);
}

TEST_F(PlayConsoleTest, ABadCommandSaysWhyAndChangesNothing) {
  int frame = session.engine().time().frameCount;
  struct Case {
    std::string line, says;
  };
  // A disabled widget is refused alike by number and by name. The bound of 2592000 is 30 x 24 x
  // 3600 seconds, so 2592001 is a number just past it, while 1e400 is too large for a double and
  // does not count as a number at all. Control bytes in a command come back as visible escapes.
  for (auto& c : std::vector<Case>{{"2", "LockedButton is disabled"},
                                   {"LockedButton", "LockedButton is disabled"},
                                   {"9", "no widget 9 on this screen"},
                                   {"0", "no widget 0 on this screen"},
                                   {"HiddenButton", "no widget named HiddenButton on this screen"},
                                   {"jump 3", "unknown command: jump 3"},
                                   {"wait", "wait needs a number of seconds"},
                                   {"wait -1", "wait needs a number of seconds"},
                                   {"wait soon", "wait needs a number of seconds"},
                                   {"wait 2592001", "wait takes at most 2592000 seconds (30 days)"},
                                   {"wait 1e400", "wait needs a number of seconds"},
                                   {"hold 1", "hold needs a widget and a number of seconds (at most 2592000)"},
                                   {"resume", "the game is in front already"},
                                   {"open-reminder", "open-reminder needs the number of a reminder"},
                                   {"open-reminder 3", "reminder 3 has not been delivered"},
                                   {"Start\x1b[2J\x07", "no widget named Start\\x1b[2J\\x07 on this screen"},
                                   {"hold 1 2", "StartButton cannot be held"},
                                   {"type 1 abc", "StartButton is not an input field"},
                                   {"CodeField", "CodeField is not tapped: use type or hold"}}) {
    // Compared whole, not searched: a refused command prints its reason and does not print the
    // screen again.
    EXPECT_EQ(Run(c.line), c.says + (c.line == "jump 3" ? " (help lists the commands)\n" : "\n")) << Escaped(c.line);
  }
  EXPECT_EQ(screen->starts, 0);
  EXPECT_EQ(screen->code->text, "");
  EXPECT_EQ(session.engine().time().frameCount, frame);
  EXPECT_EQ(Run("# a comment"), "");
  EXPECT_EQ(Run(""), "");
}

TEST_F(PlayConsoleTest, PrintsTextsInPlaceAndTellsWidgetsApartByRoleCardAndSprite) {
  session.root().Register("CardScreen", CardScreen::Build);
  session.root().PushScreen("CardScreen");
  session.Step();
  out.str("");
  console.Print();
  // The texts above the first button share one line, joined by two spaces. The Enter buttons have
  // no price, so their (affordable) comes from the yellow sprite; the upgrade button is grey and
  // stands beside a red price. Nothing of the faded or the covered row appears.
  EXPECT_EQ(out.str(),
            "== CardScreen ==\n"
            "Coin 0  Gem 0\n"
            "    Upgrades  Food  Lv. 3  [coin]1.2K\n"
            "  1 FoodUpgradeButton \"upgrade food\" (cannot afford)\n"
            "    Zombie\n"
            "  2 EnterButton \"Zombie: Enter\" (affordable)\n"
            "    Legend\n"
            "  3 EnterButton \"Legend: Enter\" (affordable)\n");
}

TEST(ScreenTextTest, RichTextReadsPlainAndNamesSayWhatWidgetsDo) {
  struct Case {
    std::string in, plain;
  };
  // Tags vanish, a line break becomes a space and the ends are trimmed. A sprite prints as the
  // word for its index, or as [icon] when the index has none, as with 99. A < that opens no tag
  // stays.
  for (const Case& c :
       std::vector<Case>{{"<color=#fff>Start</color>", "Start"},
                         {"Draw x10\n<size=180%><sprite index=1></size>300", "Draw x10 [gem]300"},
                         {"<sprite index=13> x1.00  <sprite index=14> x1.20", "[damage] x1.00  [hp] x1.20"},
                         {"<sprite index=99>5", "[icon]5"},
                         {"a < b", "a < b"},
                         {"  <b></b>  ", ""}})
    EXPECT_EQ(PlainText(c.in), c.plain) << c.in;
  // Here plain holds the expected role. FoodUpgradeButton loses its suffix and puts the verb
  // first, giving "upgrade food"; Ads adds "for an ad". Button alone is kept, since dropping it
  // would leave no words.
  for (const Case& c : std::vector<Case>{{"FoodUpgradeButton", "upgrade food"},
                                         {"FoodUpgradeAdsButton", "upgrade food for an ad"},
                                         {"SettingBtn", "setting"},
                                         {"HeroUI1", "hero ui 1"},
                                         {"TabStore", "store tab"},
                                         {"CloseButton", "close"},
                                         {"PreviousEnemyStateBtn", "previous enemy state"},
                                         {"Button", "button"}})
    EXPECT_EQ(WidgetRole(c.in), c.plain) << c.in;
}

TEST_F(PlayConsoleTest, ToastsPrintOnceAsTheyAppearAndBackAndQuitReachTheGame) {
  ToastManager::Instance()->Show("Not enough coins", ToastVisualType::Text, {});
  std::string waited = Run("wait 1");
  // Position 0 means that the toast is printed ahead of the screen.
  EXPECT_EQ(waited.find("toast: Not enough coins\n"), 0u) << waited;
  EXPECT_EQ(Run("wait 1").find("toast:"), std::string::npos);

  session.root().Register("SmallPopup", [](engine::GameObject& root) {
    auto* popup = root.AddComponent<engine::Controller>();
    Child(root, "OkButton", "OK")->AddComponent<engine::Button>();
    return popup;
  });
  session.root().ShowPopup("SmallPopup");
  out.str("");
  // While a popup is open, the title shows the path to it and numbering starts again at 1 with the
  // popup's widgets.
  console.Print();
  std::string shown = out.str();
  EXPECT_NE(shown.find("== WidgetScreen > SmallPopup ==\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("  1 OkButton \"OK\"\n"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("StartButton"), std::string::npos) << "the popup covers the screen";
  EXPECT_NE(Run("back").find("== WidgetScreen ==\n"), std::string::npos);

  out.str("");
  // Run answers false when the console is done; by then the quit has written the save.
  EXPECT_FALSE(console.Run("quit"));
  EXPECT_FALSE(dir.Read("data/Save/UserInfo.kx").empty());
}

TEST_F(PlayConsoleTest, QuitSaysWhenItsSaveFailed) {
  // A file where the save folder belongs: the quit save cannot write.
  std::filesystem::remove_all(dir / "data/Save");
  dir.Write("data/Save", "not a folder");
  // A change made after the last save, so that the quit has something to lose.
  Player::CurrentUser().BattleCount += 1;
  out.str("");
  EXPECT_FALSE(console.Run("quit"));
  EXPECT_EQ(out.str().rfind("the game quit, but its last save failed; not saved: ", 0), 0u) << out.str();
  // The console has quit the session already; asking again still reports the failed save.
  EXPECT_EQ(session.Quit(), 3);
}

// Next strips the line end, a carriage return included, and answers nullopt when the input is
// over; Failure then tells an ordinary end from a refused line.
TEST(CommandReaderTest, EchoesEachLineOfAPipeOrScript) {
  std::istringstream in("1\r\nwait 2\n");
  std::ostringstream echo;
  auto reader = StreamCommandReader(in, echo);
  EXPECT_EQ(reader->Next(), "1");
  EXPECT_EQ(reader->Next(), "wait 2");
  EXPECT_EQ(reader->Next(), std::nullopt);
  EXPECT_EQ(echo.str(), "> 1\n> wait 2\n");
  EXPECT_TRUE(reader->Failure().empty());

  // Control bytes are echoed escaped; a line past the bound (a file of zeros) ends the input with a failure.
  std::istringstream odd(std::string("back\x1b[2J\x00\n", 10) + std::string(CommandReader::kLongestLine + 1, '\0'));
  echo.str("");
  auto bounded = StreamCommandReader(odd, echo);
  // The 9 bytes come back unchanged, the zero byte included; the length is given because a plain C
  // string would stop at that byte. Escaping is done for the echo alone.
  EXPECT_EQ(bounded->Next(), std::string("back\x1b[2J\x00", 9));
  EXPECT_EQ(bounded->Next(), std::nullopt);
  EXPECT_EQ(echo.str(), "> back\\x1b[2J\\x00\n");
  EXPECT_NE(bounded->Failure().find("longer than 4096 bytes"), std::string::npos) << bounded->Failure();

  fixtures::TempDir dir;
  dir.Write("script.txt", "back\n");
  std::string error;
  auto script = OpenCommandReader((dir / "script.txt").string(), echo, error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->Next(), "back");
  EXPECT_FALSE(OpenCommandReader((dir / "none.txt").string(), echo, error));
  EXPECT_NE(error.find("none.txt"), std::string::npos);
}

}  // namespace
