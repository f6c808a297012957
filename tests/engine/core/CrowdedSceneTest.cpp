/*
 * Exercises the scheduler, the scene lists, the engine services and the ordered map with enough
 * entries, or awkward enough changes, to upset their ordering. Recorders append their ids to a
 * shared vector as they update, so comparing that vector with a plainly computed list shows both
 * who stepped and in what order. Seeds are fixed, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"

// The frame loop's bookkeeping for scenes with many objects and delayed calls: the same order and results as
// the plain walks over every entry.
namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// Several recorders write to one vector owned by the test, which must outlive the frames they run
// in. With a null pointer they update silently, which suits tests that need only an owner for
// delayed calls.
struct Recorder : Component {
  std::vector<int>* updates = nullptr;
  int id = 0;
  void Update() override {
    if (updates) updates->push_back(id);
  }
};

// Declines updates but must still receive its Start, so the loop can't simply ignore such
// components.
struct Still : Component {
  int starts = 0;
  void Start() override { ++starts; }
  bool WantsUpdate() const override { return false; }
};

TEST(CrowdedSceneTest, DelayedCallsRunEarliestFirstThenInTheOrderTheyWereScheduled) {
  Engine engine;
  std::mt19937 random(7);
  std::vector<Recorder*> owners;
  for (int i = 0; i < 3; ++i) owners.push_back(GameObject::Create("owner")->AddComponent<Recorder>());
  std::vector<std::tuple<float, int>> expected;  // (due, scheduling order)
  std::vector<int> ran;
  for (int n = 0; n < 60; ++n) {
    // Sixty calls share twelve possible delays, 0.1 to 1.2 seconds, so ties are certain.
    float due = static_cast<float>(std::uniform_int_distribution<int>(1, 12)(random)) / 10;  // many equal dues
    // Owners take turns, so ties must be settled by scheduling order across components, not within
    // each one.
    owners[n % 3]->Invoke("call", due, [&ran, n] { ran.push_back(n); });
    expected.emplace_back(due, n);
  }
  // Tuples compare by due time and then by number: (0.3, 9) comes before (0.4, 1) but after (0.3,
  // 4).
  std::sort(expected.begin(), expected.end());
  EXPECT_TRUE(owners[0]->IsInvoking("call"));
  // Two seconds is past the longest delay of 1.2, so nothing may be left waiting.
  engine.StepSeconds(2);
  ASSERT_EQ(ran.size(), expected.size());
  for (std::size_t i = 0; i < ran.size(); ++i) EXPECT_EQ(ran[i], std::get<1>(expected[i])) << i;
  EXPECT_FALSE(owners[0]->IsInvoking("call"));
}

TEST(CrowdedSceneTest, ADelayedCallMaySchedulePassOverOrEndOthers) {
  Engine engine;
  auto* a = GameObject::Create("a")->AddComponent<Recorder>();
  auto* b = GameObject::Create("b")->AddComponent<Recorder>();
  auto* c = GameObject::Create("c")->AddComponent<Recorder>();
  std::vector<std::string> ran;
  // All four original calls are due together and this one was scheduled first, so it alters the
  // pass while it is running. It cancels one later call, destroys the owner of another, and adds
  // "now", which falls behind "kept" because it was scheduled last.
  a->Invoke("first", 0.1f, [&] {
    ran.push_back("first");
    a->Invoke("now", 0, [&] { ran.push_back("now"); });  // due already: runs in the same pass
    b->CancelInvoke("cancelled");
    engine::DestroyImmediate(c->gameObject());
  });
  b->Invoke("cancelled", 0.1f, [&] { ran.push_back("cancelled"); });
  b->Invoke("kept", 0.1f, [&] { ran.push_back("kept"); });
  c->Invoke("destroyed", 0.1f, [&] { ran.push_back("destroyed"); });
  engine.StepSeconds(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "kept", "now"}));
  EXPECT_FALSE(b->IsInvoking("cancelled"));

  b->Invoke("again", 0.5f, [&] { ran.push_back("again"); });
  b->gameObject()->SetActive(false);  // a disable cancels every call of the component
  b->gameObject()->SetActive(true);
  EXPECT_FALSE(b->IsInvoking("again"));
  engine.StepSeconds(1);
  // Still the three entries from before: reactivating the object doesn't bring the cancelled call
  // back.
  EXPECT_EQ(ran.size(), 3u);
}

TEST(CrowdedSceneTest, DestroyingManyObjectsInAnyOrderKeepsTheRestInCreationOrder) {
  Engine engine;
  std::mt19937 random(11);
  std::vector<int> updates;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 300; ++i) {
    GameObject* go = GameObject::Create("object" + std::to_string(i));
    auto* recorder = go->AddComponent<Recorder>();
    recorder->updates = &updates;
    recorder->id = i;
    go->AddComponent<Still>();
    // Each numbered object has a child, so it counts for two objects and two Still components.
    GameObject::Create("child", go->transform())->AddComponent<Still>();
    objects.push_back(go);
  }
  std::vector<int> order(objects.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::shuffle(order.begin(), order.end(), random);
  std::vector<bool> gone(objects.size(), false);
  for (int round = 0; round < 4; ++round) {
    for (int k = 0; k < 50; ++k) {
      // Each round takes the next fifty of the shuffled indices, so no object is picked twice:
      // round 1 uses positions 50 to 99. After four rounds the last hundred positions survive.
      int victim = order[round * 50 + k];
      // Immediate and deferred destruction alternate, so both ways of removing an entry meet in
      // the same lists.
      if (k % 2)
        engine::DestroyImmediate(objects[victim]);
      else
        engine::Destroy(objects[victim]);
      gone[victim] = true;
    }
    auto* late = GameObject::Create("late")->AddComponent<Recorder>();
    late->updates = &updates;
    late->id = 1000 + round;
    // The first step lets the deferred destructions finish at the end of its frame, so its updates
    // are discarded and only the second step is compared.
    updates.clear();
    engine.Step();
    updates.clear();
    engine.Step();
    std::vector<int> expected;
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (!gone[i]) expected.push_back(static_cast<int>(i));
    for (int r = 0; r <= round; ++r) expected.push_back(1000 + r);
    EXPECT_EQ(updates, expected) << "round " << round;
    // Survivors count double for their children, and each late object counts once. After round 0
    // that is 2 * 250 + 1 = 501; after round 3 it is 2 * 100 + 4 = 204.
    EXPECT_EQ(engine.scene().ObjectCount(), 2 * (objects.size() - 50 * (round + 1)) + round + 1);
  }
  EXPECT_EQ(engine.scene().Find("object" + std::to_string(order[0])), nullptr);
  EXPECT_NE(engine.scene().Find("object" + std::to_string(order.back())), nullptr);
  // Children are not roots, so this is 100 survivors and the 4 late objects, 104 in all.
  EXPECT_EQ(engine.scene().RootObjects().size(), objects.size() - 200 + 4);
  EXPECT_EQ(engine.scene().FindObjectsOfType<Still>().size(), 2 * (objects.size() - 200));
}

TEST(CrowdedSceneTest, AComponentWithoutStepsStartsOnceWhenItsObjectIsFirstActive) {
  Engine engine;
  GameObject* go = GameObject::Create("go");
  go->SetActive(false);
  auto* still = go->AddComponent<Still>();
  engine.StepFrames(2);
  EXPECT_EQ(still->starts, 0);
  go->SetActive(true);
  engine.StepFrames(3);
  EXPECT_EQ(still->starts, 1);
}

struct Once : Component {
  std::function<void()> action;
  void Update() override {
    // The action is taken out before it is called, so later frames find it empty and do nothing.
    if (action) std::exchange(action, nullptr)();
  }
};

// The loop steps only what is live, yet in creation order as if it walked everything: a component enabled during
// the frame steps in this frame when it comes after the one stepping now, in the next when it comes before; one
// created during the frame starts in the next; one destroyed or disabled steps no more.
TEST(CrowdedSceneTest, EnablesAndDestroysDuringAFrameKeepTheStepsInCreationOrder) {
  Engine engine;
  std::vector<int> updates;
  auto add = [&](const std::string& name, int id, bool active) {
    GameObject* go = GameObject::Create(name);
    auto* recorder = go->AddComponent<Recorder>();
    recorder->updates = &updates;
    recorder->id = id;
    go->SetActive(active);
    return recorder;
  };
  Recorder* a = add("a", 1, false);
  // The Once is added after the recorder on the same object, so id 2 is recorded before the action
  // changes the scene.
  auto* switcher = add("switcher", 2, true)->gameObject()->AddComponent<Once>();
  Recorder* b = add("b", 3, true);
  Recorder* c = add("c", 4, false);
  auto* still = c->gameObject()->AddComponent<Still>();
  add("d", 5, true);
  switcher->action = [&] {
    a->gameObject()->SetActive(true);
    c->gameObject()->SetActive(true);
    engine::DestroyImmediate(b->gameObject());
    add("new", 6, true);
  };
  // In frame 0, a lies before the switcher and waits, c lies after it and steps, b is gone, and
  // the new object waits: 2, 4, 5. Frame 1 has them all. Disabling c removes 4 in frame 2, and
  // enabling it restores 4 to its old place, not the end.
  const std::vector<std::vector<int>> frames{{2, 4, 5}, {1, 2, 4, 5, 6}, {1, 2, 5, 6}, {1, 2, 4, 5, 6}};
  for (std::size_t f = 0; f < frames.size(); ++f) {
    if (f == 2) c->SetEnabled(false);
    if (f == 3) c->SetEnabled(true);
    updates.clear();
    engine.Step();
    EXPECT_EQ(updates, frames[f]) << "frame " << f;
  }
  // Started in frame 0 when c became active; toggling the recorder beside it must not start it
  // again.
  EXPECT_EQ(still->starts, 1);
}

struct Tally {
  int value = 0;
};

TEST(CrowdedSceneTest, EachEngineHasItsOwnServicesAndTheInnerOneWinsWhileItRuns) {
  auto outer = std::make_unique<Engine>();
  outer->Service<Tally>().value = 5;
  {
    Engine inner;
    EXPECT_EQ(inner.Service<Tally>().value, 0);
    inner.Service<Tally>().value = 7;
  }
  // With the inner engine destroyed, the outer one is current again and its value is untouched.
  EXPECT_EQ(Engine::Current().Service<Tally>().value, 5);
  outer.reset();
  for (int i = 0; i < 3; ++i) {  // later engines may sit where earlier ones were
    Engine next;
    // Each engine must begin with a fresh service, though the one before it left 9 behind.
    EXPECT_EQ(next.Service<Tally>().value, 0);
    next.Service<Tally>().value = 9;
  }
}

TEST(CrowdedSceneTest, OrderedMapsFindTheirKeysAtAnySize) {
  for (int size : {5, 32, 33, 200}) {
    engine::OrderedMap<int, int> map;
    // Keys are multiples of 3, so 4 is sure to be absent. At size 5 the keys are 0, 3, 6, 9 and
    // 12, and the last, (5 - 1) * 3 = 12, holds 4.
    for (int k = 0; k < size; ++k) map.Set(k * 3, k);
    map.Set(0, -1);  // replaced in place
    ASSERT_TRUE(map.Remove(3));
    EXPECT_FALSE(map.Contains(3));
    EXPECT_EQ(map.Find(4), nullptr);
    ASSERT_NE(map.Find(0), nullptr);
    EXPECT_EQ(*map.Find(0), -1);
    ASSERT_NE(map.Find((size - 1) * 3), nullptr);
    EXPECT_EQ(*map.Find((size - 1) * 3), size - 1);
    // Key 0 was inserted first, and replacing its value must not move it.
    EXPECT_EQ(map.begin()->first, 0);
  }
}

}  // namespace
