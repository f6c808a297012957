#include <gtest/gtest.h>

#include <sstream>

#include "app/HostSession.h"
#include "app/play/CommandReader.h"
#include "app/play/PlayConsole.h"
#include "core/Scenes/RootScene.h"
#include "core/UI/Badge/UIBadge.h"
#include "core/UI/Toast/ToastManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fixtures/TempDir.h"

namespace {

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
    if (auto* badge = screen->root()->GetComponentInChildren<UIBadge>()) badge->Show();
  }
  std::string Run(const std::string& line) {
    out.str("");
    EXPECT_TRUE(console.Run(line));
    return out.str();
  }

  fixtures::TempDir dir;
  HostSession session{OptionsIn(dir), FixedClockStart()};
  WidgetScreen* screen = nullptr;
  std::ostringstream out;
  PlayConsole console{session, out};
};

TEST_F(PlayConsoleTest, PrintsTheScreenWithNumberedWidgetsAndTheirMarks) {
  console.Print();
  EXPECT_EQ(out.str(),
            "== WidgetScreen ==\n"
            "Coin 0  Gem 0\n"
            "  1 StartButton \"Start\" (!)\n"
            "  2 LockedButton \"Locked\" (disabled)\n"
            "  3 SoundToggle \"Sound\" (off)\n"
            "  4 CodeField (input)\n");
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
  EXPECT_EQ(session.engine().time().frameCount, frame + 4 * 30 + 120);
}

TEST_F(PlayConsoleTest, ABadCommandSaysWhyAndChangesNothing) {
  int frame = session.engine().time().frameCount;
  struct Case {
    std::string line, says;
  };
  for (auto& c : std::vector<Case>{{"2", "LockedButton is disabled"},
                                   {"LockedButton", "LockedButton is disabled"},
                                   {"9", "no widget 9 on this screen"},
                                   {"0", "no widget 0 on this screen"},
                                   {"HiddenButton", "no widget named HiddenButton on this screen"},
                                   {"jump 3", "unknown command: jump 3"},
                                   {"wait", "wait needs a number of seconds"},
                                   {"wait -1", "wait needs a number of seconds"},
                                   {"wait soon", "wait needs a number of seconds"},
                                   {"hold 1", "hold needs a widget and a number of seconds"},
                                   {"hold 1 2", "StartButton cannot be held"},
                                   {"type 1 abc", "StartButton is not an input field"},
                                   {"CodeField", "CodeField is not tapped: use type or hold"}}) {
    EXPECT_EQ(Run(c.line), c.says + (c.line == "jump 3" ? " (help lists the commands)\n" : "\n")) << c.line;
  }
  EXPECT_EQ(screen->starts, 0);
  EXPECT_EQ(screen->code->text, "");
  EXPECT_EQ(session.engine().time().frameCount, frame);
  EXPECT_EQ(Run("# a comment"), "");
  EXPECT_EQ(Run(""), "");
}

TEST_F(PlayConsoleTest, ToastsPrintOnceAsTheyAppearAndBackAndQuitReachTheGame) {
  ToastManager::Instance()->Show("Not enough coins", ToastVisualType::Text, {});
  std::string waited = Run("wait 1");
  EXPECT_EQ(waited.find("toast: Not enough coins\n"), 0u) << waited;
  EXPECT_EQ(Run("wait 1").find("toast:"), std::string::npos);

  session.root().Register("SmallPopup", [](engine::GameObject& root) {
    auto* popup = root.AddComponent<engine::Controller>();
    Child(root, "OkButton", "OK")->AddComponent<engine::Button>();
    return popup;
  });
  session.root().ShowPopup("SmallPopup");
  out.str("");
  console.Print();
  std::string shown = out.str();
  EXPECT_NE(shown.find("== WidgetScreen > SmallPopup ==\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("  1 OkButton \"OK\"\n"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("StartButton"), std::string::npos) << "the popup covers the screen";
  EXPECT_NE(Run("back").find("== WidgetScreen ==\n"), std::string::npos);

  out.str("");
  EXPECT_FALSE(console.Run("quit"));
  EXPECT_FALSE(dir.Read("data/Save/UserInfo.kx").empty());
}

TEST(CommandReaderTest, EchoesEachLineOfAPipeOrScript) {
  std::istringstream in("1\r\nwait 2\n");
  std::ostringstream echo;
  auto reader = StreamCommandReader(in, echo);
  EXPECT_EQ(reader->Next(), "1");
  EXPECT_EQ(reader->Next(), "wait 2");
  EXPECT_EQ(reader->Next(), std::nullopt);
  EXPECT_EQ(echo.str(), "> 1\n> wait 2\n");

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
