/*
 * Checks how long three kinds of singleton live: one bound to the current screen, one kept across
 * screens, and a plain object bound to the Engine. The tests fetch the instance, add a second
 * component, change the screen or replace the Engine, and then compare pointers, names and values.
 * A Step follows each duplicate or screen change before the outcome is checked.
 */
#include <gtest/gtest.h>

#include "core/Utilities/Singleton/MonoSingleton.h"
#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "engine/core/Engine.h"

struct ScreenManagerProbe : MonoSingleton<ScreenManagerProbe> {
  int awakes = 0;
  void Awake() override {
    // The override replaces the base Awake, so the base has to be called by hand or its own set-up
    // would be skipped.
    MonoSingleton::Awake();
    ++awakes;
  }
};

struct KeptManagerProbe : PersistentMonoSingleton<KeptManagerProbe> {};

// Needs no base class; Singleton::Of supplies the instance from outside.
struct PlainProbe {
  int value = 0;
};

namespace {

TEST(SingletonTest, SceneSingletonFoundMadeAndDuplicatesRemoved) {
  engine::Engine e;
  ScreenManagerProbe* made = ScreenManagerProbe::Instance();
  EXPECT_EQ(made->gameObject()->name, "[Singleton]ScreenManagerProbe");
  EXPECT_FALSE(made->gameObject()->keepAcrossScreens);
  EXPECT_EQ(ScreenManagerProbe::Instance(), made);

  auto* second = engine::GameObject::Create("copy");
  // The instance that came first wins, and the whole "copy" object goes, not just its component.
  second->AddComponent<ScreenManagerProbe>();
  e.Step();
  EXPECT_EQ(e.scene().Find("copy"), nullptr);
  EXPECT_EQ(ScreenManagerProbe::Instance(), made);

  // A screen change destroys it; the next use makes a new one.
  e.scene().ChangeScreen();
  e.Step();
  ScreenManagerProbe* again = ScreenManagerProbe::Instance();
  EXPECT_NE(again, nullptr);
  // made points at a destroyed object by now, so the new instance is recognised by its own count
  // of one Awake.
  EXPECT_EQ(again->awakes, 1);
}

TEST(SingletonTest, PlacedSceneSingletonIsFound) {
  engine::Engine e;
  auto* placed = engine::GameObject::Create("placed")->AddComponent<ScreenManagerProbe>();
  EXPECT_EQ(ScreenManagerProbe::Instance(), placed);
  EXPECT_EQ(placed->gameObject()->name, "placed");
}

TEST(SingletonTest, PersistentSingletonNamesAndSurvival) {
  {
    engine::Engine e;
    KeptManagerProbe* made = KeptManagerProbe::Instance();
    EXPECT_EQ(made->gameObject()->name, "KeptManagerProbe");
    EXPECT_TRUE(made->gameObject()->keepAcrossScreens);
    e.scene().ChangeScreen();
    e.Step();
    EXPECT_EQ(KeptManagerProbe::Instance(), made);
    auto* copy = engine::GameObject::Create("copy");
    copy->AddComponent<KeptManagerProbe>();
    e.Step();
    EXPECT_EQ(e.scene().Find("copy"), nullptr);
  }
  // The inner scope has ended the first Engine, and the kept instance with it, so a placed
  // component can become the instance here. It is renamed with a prefix, unlike the one made on
  // demand above.
  engine::Engine e;
  auto* placed = engine::GameObject::Create("placed")->AddComponent<KeptManagerProbe>();
  EXPECT_EQ(placed->gameObject()->name, "[PersistentSingleton] KeptManagerProbe");
  EXPECT_EQ(KeptManagerProbe::Instance(), placed);
}

TEST(SingletonTest, PlainSingletonIsOnePerRun) {
  {
    engine::Engine e;
    Singleton::Of<PlainProbe>().value = 5;
    EXPECT_EQ(Singleton::Of<PlainProbe>().value, 5);
  }
  engine::Engine e;  // a new run starts from a new instance
  EXPECT_EQ(Singleton::Of<PlainProbe>().value, 0);
}

}  // namespace
