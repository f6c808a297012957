/*
 * Pins down the engine's basic contract: the order of stages in a frame, component lifecycle,
 * destruction, delayed calls, clocks, lookups, transforms, random numbers and logs. In the fixture
 * tests, probes and hooks write to one log, and the expected sequence is compared after stepping.
 * Calls such as SetActive act immediately, while Start, updates and deferred destruction wait for
 * a step, so where a test clears the log and where it steps both matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/OrderedMap.h"

using namespace engine;

namespace {

// Probes write through this pointer to the running fixture's log, and stay silent while it is
// null.
std::vector<std::string>* journal = nullptr;

struct Probe : Component {
  std::string tag;
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void Note(const std::string& what) {
    if (journal) journal->push_back(tag + ":" + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  // The log is declared after the engine and so is destroyed before it. Clearing the pointer here
  // keeps any probe notified during the engine's teardown from writing to a dead vector.
  void TearDown() override { journal = nullptr; }
  Engine engine;
  std::vector<std::string> log;
};

TEST_F(EngineTest, PipelineRunsStagesInFixedOrder) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Probe>("p");
  engine.AddHook(Engine::Stage::Frame, [&] { log.push_back("frame"); });
  engine.AddHook(Engine::Stage::Tasks, [&] { log.push_back("tasks"); });
  engine.AddHook(Engine::Stage::Tweens, [&] { log.push_back("tweens"); });
  engine.AddHook(Engine::Stage::Animation, [&] { log.push_back("anim"); });
  engine.AddHook(Engine::Stage::LateFrame, [&] { log.push_back("late"); });
  // A delay of 0 doesn't run the call here; it waits for the frame's stage for delayed calls,
  // after the posted queue and before the Tasks hooks.
  go->GetComponent<Probe>()->Invoke("x", 0, [&] { log.push_back("invoke"); });
  EXPECT_FALSE(engine.HasPostedWork());
  engine.PostToMainThread([&] { log.push_back("queue"); });
  EXPECT_TRUE(engine.HasPostedWork());
  // Drops the Awake and OnEnable notes made when the probe was added, leaving just the one frame.
  log.clear();
  engine.Step();
  EXPECT_FALSE(engine.HasPostedWork());
  EXPECT_EQ(log, (std::vector<std::string>{"p:Start", "p:Update", "frame", "queue", "invoke", "tasks", "tweens", "anim",
                                           "p:LateUpdate", "late"}));
}

TEST_F(EngineTest, LifecycleFollowsActivation) {
  auto* parent = GameObject::Create("parent");
  parent->SetActive(false);
  auto* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Probe>("c");
  EXPECT_TRUE(log.empty()) << "no Awake while the hierarchy is inactive";
  parent->SetActive(true);
  // Activating the parent wakes the child at once, but Start is held back until the next step,
  // just before the first Update.
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  log.clear();
  engine.Step();
  engine.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"c:Start", "c:Update", "c:LateUpdate", "c:Update", "c:LateUpdate"}));
  log.clear();
  child->GetComponent<Probe>()->SetEnabled(false);
  engine.Step();
  // OnDisable is noted by SetEnabled itself; the step that follows must add nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
}

TEST_F(EngineTest, HandleGoesNullAtEndOfFrameAfterDestroy) {
  auto* go = GameObject::Create("doomed");
  auto* kid = GameObject::Create("kid", go->transform());
  Handle<GameObject> h(go);
  Handle<Probe> p(kid->AddComponent<Probe>("k"));
  bool seenAliveInLate = false;
  // Samples the handle in the last hook stage, to show that the deferred destruction happens after
  // it.
  engine.AddHook(Engine::Stage::LateFrame, [&] { seenAliveInLate = static_cast<bool>(h); });
  Destroy(go);
  EXPECT_TRUE(h) << "destroy is deferred";
  engine.Step();
  EXPECT_TRUE(seenAliveInLate);
  EXPECT_FALSE(h);
  EXPECT_FALSE(p) << "children go with their parent";
  EXPECT_EQ(engine.scene().ObjectCount(), 0u);
  EXPECT_NE(std::find(log.begin(), log.end(), "k:OnDestroy"), log.end());
}

TEST_F(EngineTest, DestroyTokenCancelsAndInvokesStop) {
  auto* go = GameObject::Create("x");
  auto* probe = go->AddComponent<Probe>("p");
  bool cancelled = false;
  go->DestroyToken().Register([&] { cancelled = true; });
  int calls = 0;
  probe->Invoke("later", 1.0f, [&] { ++calls; });
  EXPECT_TRUE(probe->IsInvoking("later"));
  DestroyImmediate(go);
  // No step has run yet, so the token must have been cancelled within DestroyImmediate.
  EXPECT_TRUE(cancelled);
  engine.StepSeconds(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(EngineTest, InvokeUsesScaledTimeAndDisableCancels) {
  auto* go = GameObject::Create("x");
  auto* probe = go->AddComponent<Probe>("p");
  int calls = 0;
  Time::SetTimeScale(2.0f);
  probe->Invoke("a", 1.0f, [&] { ++calls; });
  // At scale 2 this is 0.9 game seconds, short of the one-second delay; the next 0.1 real seconds
  // bring it to about 1.1.
  engine.StepSeconds(0.45f);
  EXPECT_EQ(calls, 0);
  engine.StepSeconds(0.1f);
  EXPECT_EQ(calls, 1) << "one game second passes in half a real second at scale 2";
  probe->Invoke("b", 1.0f, [&] { ++calls; });
  go->SetActive(false);
  engine.StepSeconds(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, ScreenChangeKeepsOnlyMarkedRoots) {
  auto* keep = GameObject::Create("keep");
  keep->keepAcrossScreens = true;
  auto* drop = GameObject::Create("drop");
  Handle<GameObject> hk(keep), hd(drop);
  // Roots not marked to be kept are gone after the next step; the handles are how the test can
  // tell without touching a destroyed object.
  engine.scene().ChangeScreen();
  engine.Step();
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hd);
}

TEST_F(EngineTest, FindAndHierarchyQueries) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b", a->transform());
  b->AddComponent<Probe>("b");
  EXPECT_EQ(a->GetComponentInChildren<Probe>(), b->GetComponent<Probe>());
  EXPECT_EQ(engine.scene().FindObjectOfType<Probe>(), b->GetComponent<Probe>());
  b->SetActive(false);
  // Inactive objects are skipped by default; passing true includes them.
  EXPECT_EQ(engine.scene().FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(engine.scene().FindObjectOfType<Probe>(true), b->GetComponent<Probe>());
}

// The look-ups by kind (an object's components, the scene's) remember each dynamic type's answer: it must hold for
// every object of that type, wherever the kind lies in it (an interface before the component, a base, a sibling class),
// and a miss must stay a miss.
struct Tapped {
  virtual ~Tapped() = default;
  int taps = 0;
};
struct Marked : Component {
  int mark = 0;
};
// Tapped comes first, so the Component part need not sit at the start of the object. A lookup has
// to adjust the pointer for the kind asked for, not hand back the same address.
struct TappedMarked : Tapped, Marked {};
struct Other : Component {};

TEST_F(EngineTest, LookUpsByKindHoldForEveryObjectOfAType) {
  for (int round = 0; round < 2; ++round)  // the second round answers from what the first remembered
    for (int i = 0; i < 3; ++i) {
      auto* go = GameObject::Create("o");
      auto* both = go->AddComponent<TappedMarked>();
      both->taps = i;
      both->mark = 10 + i;
      auto* other = go->AddComponent<Other>();
      EXPECT_EQ(go->GetComponent<TappedMarked>(), both);
      EXPECT_EQ(go->GetComponent<Tapped>(), static_cast<Tapped*>(both));
      // Reading the field as well as comparing pointers shows that the answer belongs to this
      // object and not to an earlier one of the same type.
      EXPECT_EQ(go->GetComponent<Tapped>()->taps, i);
      EXPECT_EQ(go->GetComponent<Marked>(), static_cast<Marked*>(both));
      EXPECT_EQ(go->GetComponent<Marked>()->mark, 10 + i);
      EXPECT_EQ(ComponentCast<Other>(static_cast<Component*>(other)), other);
      // A type that lacks the kind must give null, even after other types have matched it.
      EXPECT_EQ(ComponentCast<Other>(static_cast<Component*>(both)), nullptr);
      EXPECT_EQ(go->GetComponents<Component>().size(), 3u);  // with the transform
      EXPECT_EQ(GameObject::Create("bare")->GetComponent<Tapped>(), nullptr);
      // Objects from earlier passes stay in the scene, so the count grows: in round 1 with i = 2
      // it is 3 + 2 + 1 = 6.
      EXPECT_EQ(engine.scene().FindObjectsOfType<Marked>().size(), std::size_t(round * 3 + i + 1));
      // The first match in the scene is the very first object made, whose taps is 0.
      EXPECT_EQ(engine.scene().FindObjectOfType<TappedMarked>()->taps, 0);
    }
}

TEST_F(EngineTest, TransformWorldSpace) {
  auto* a = GameObject::Create("a");
  a->transform()->localPosition = {10, 0, 0};
  a->transform()->localScale = {2, 2, 1};
  auto* b = GameObject::Create("b", a->transform());
  b->transform()->localPosition = {1, 1, 0};
  // The parent's scale applies to the child's offset before its position is added: 10 + 1 * 2 = 12
  // and 0 + 1 * 2 = 2.
  EXPECT_EQ(b->transform()->position(), Vector3(12, 2, 0));
  b->transform()->SetPosition({0, 0, 0});
  // Setting a world position works backwards through the parent: (0 - 10) / 2 = -5.
  EXPECT_EQ(b->transform()->localPosition, Vector3(-5, 0, 0));
  auto* c = GameObject::Create("c", a->transform());
  c->transform()->SetSiblingIndex(0);
  EXPECT_EQ(a->transform()->GetChild(0), c->transform());
  // The target is 5 away, so a step of 10 stops on it instead of passing it, and a step of 1
  // covers a fifth of the way: 0.6 and 0.8.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 10), Vector3(3, 4, 0));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 1), Vector3(0.6f, 0.8f, 0));
}

TEST_F(EngineTest, TimeScaleAffectsOnlyScaledClock) {
  Time::SetTimeScale(1.5f);
  engine.StepFrames(60);
  // Sixty default frames make one real second, which the scale of 1.5 turns into 1.5 game seconds;
  // the unscaled and realtime clocks ignore the scale.
  EXPECT_NEAR(Time::time(), 1.5f, 1e-4);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4);
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 1.0, 1e-6);
  EXPECT_EQ(Time::frameCount(), 60);
}

// A long session: the clocks keep frame precision far past the 2^19 s (six days) where a float clock stops, and a
// delayed call fires after its time to the frame, not early, late or never.
TEST_F(EngineTest, ClocksKeepFramePrecisionOverALongSession) {
  constexpr double kDay = 86400;
  // The second start is 2^19. There neighbouring floats are 0.0625 apart, so adding a frame of
  // about 0.0167 would round back to the same value and the clock would stand still.
  for (double start : {0.0, 524288.0, 7 * kDay, 365 * kDay}) {
    SCOPED_TRACE(start);
    engine.time().time = start;
    engine.time().unscaledTime = start;
    auto* probe = GameObject::Create("x")->AddComponent<Probe>("p");
    int firedAt = 0;
    probe->Invoke("later", 1.0f, [&] { firedAt = Time::frameCount(); });
    const int from = Time::frameCount();
    engine.StepFrames(3600);
    const double minute = 3600.0 * Engine::kDefaultDelta;  // the frames' own deltas, summed exactly
    EXPECT_NEAR(Time::time() - start, minute, 1e-7);
    EXPECT_NEAR(Time::unscaledTime() - start, minute, 1e-7);
    EXPECT_GE(firedAt - from, 60) << "one second is 60 frames";
    // One frame of leeway, since the summed frame times may land just short of the due time.
    EXPECT_LE(firedAt - from, 61);
  }
  // An hour of frames from the start is an hour, not the few seconds more a float clock gave.
  engine.time().unscaledTime = 0;
  int frames = 0;
  while (Time::unscaledTime() < 3600) {
    engine.Step();
    ++frames;
  }
  // 3600 seconds at 60 frames each.
  EXPECT_EQ(frames, 216000);
}

TEST(RandomTest, RangeEndsAndScript) {
  Engine engine;
  Random::InitState(7);
  bool sawLow = false, sawHigh = false;
  // Whole-number ranges exclude the upper end and float ranges may reach it. With 2000 draws among
  // three values, both 0 and 2 are all but certain to turn up.
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "upper end excluded";
    sawLow |= v == 0;
    sawHigh |= v == 2;
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // Equal ends are a valid range that gives that value, for whole numbers and floats alike.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(engine.random().Range(0.0f, 1.0f) >= 0, true);
  RandomSource r(1);
  EXPECT_EQ(r.Range(0.5f, 0.5f), 0.5f);
  // Scripted values are handed out in order in place of random ones, which lets a test force an
  // outcome, such as the upper end of a float range.
  Random::Source().ScriptInts({2, 0});
  Random::Source().ScriptFloats({1.0f});
  EXPECT_EQ(Random::Range(0, 3), 2);
  EXPECT_EQ(Random::Range(0, 3), 0);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 1.0f);
  RandomSource a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000)) << "seeded sources repeat";
}

TEST(OrderedMapTest, KeepsInsertionOrderAcrossReplaceAndRemove) {
  OrderedMap<int, int> m;
  m.Set(7, 1);
  m.Set(2, 1);
  m.Set(12, 1);
  m.Set(7, 9);
  m.Remove(2);
  m[5] = 3;
  // Replacing 7 keeps it first, removing 2 closes the gap, and operator[] appends the missing key
  // 5.
  EXPECT_EQ(m.Keys(), (std::vector<int>{7, 12, 5}));
  EXPECT_EQ(m.at(7), 9);
  EXPECT_EQ(m.Find(2), nullptr);
}

TEST(LogCaptureTest, CapturesAndRestores) {
  LogCapture outer;
  {
    LogCapture inner;
    Debug::LogError("boom");
    // The innermost capture takes the message, and the outer one must not see it, even after the
    // inner one ends and capturing returns to it.
    EXPECT_TRUE(inner.Contains(LogType::Error, "boom"));
  }
  Debug::Log("after");
  EXPECT_TRUE(outer.Contains("after"));
  EXPECT_FALSE(outer.Contains("boom"));
}

}  // namespace
