/*
 * Drives NotificationCenter through its string channels and its badge channels, and checks typed
 * reads from Hashtable on their own. Receivers append their tag and the kind of call to one shared
 * list, so the tests compare the exact order of delivery and not only the number of calls. The
 * fixture empties that list before each test and holds an Engine for as long as the test runs.
 * Listeners are registered with an object and a method, and removal has to name the same pair.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Data/ResourceID.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Engine.h"

namespace {

// Shared at namespace scope because ListeningComponent is built by the engine and has no link back
// to the fixture.
std::vector<std::string> calls;

// An aggregate, so a test can give just the tag. hub and victim stay null then, which is fine for
// every method except RemoveVictim.
struct Receiver {
  std::string tag;
  NotificationCenter* hub = nullptr;
  Receiver* victim = nullptr;
  void OnPlain() { calls.push_back(tag + ":plain"); }
  // The post has to store "v" as std::int64_t, because a Hashtable value read as another type
  // comes back as the default.
  void OnTable(const Hashtable& t) { calls.push_back(tag + ":table:" + std::to_string(t.Get<std::int64_t>("v"))); }
  void OnBadge(int count) { calls.push_back(tag + ":badge:" + std::to_string(count)); }
  // Records the call before throwing, so the list proves that the listener was reached.
  void Throw() {
    calls.push_back(tag + ":throw");
    throw std::runtime_error("listener failed");
  }
  // Changes the channel "s" from inside its own dispatch; both pointers must be set before the
  // post.
  void RemoveVictim() {
    calls.push_back(tag + ":remove");
    hub->Remove("s", victim, &Receiver::OnPlain);
  }
};

struct ListeningComponent : engine::Component {
  void OnPlain() { calls.push_back("component:plain"); }
};

class NotificationCenterTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  // Declared before hub: members are built in this order, so Instance() runs with an engine
  // already alive.
  engine::Engine engine;
  NotificationCenter& hub = NotificationCenter::Instance();
};

TEST_F(NotificationCenterTest, TablePostCallsPlainListenersFirst) {
  Receiver a{"a"}, b{"b"};
  // b registers first but is called second: a post with a table runs plain listeners before table
  // listeners. The post without a table reaches only a, and a channel with no listeners does
  // nothing.
  hub.Add("s", &b, &Receiver::OnTable);
  hub.Add("s", &a, &Receiver::OnPlain);
  hub.Post("s", Hashtable{{"v", std::int64_t{7}}});
  hub.Post("s");
  hub.Post("unknown");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:plain", "b:table:7", "a:plain"}));
}

TEST_F(NotificationCenterTest, DuplicatesAndRemoval) {
  Receiver a{"a"}, b{"b"};
  hub.Add("s", &a, &Receiver::OnPlain);
  hub.Add("s", &b, &Receiver::OnPlain);
  // A repeated registration is kept, so the list is a, b, a and one post makes three calls.
  hub.Add("s", &a, &Receiver::OnPlain);
  hub.Post("s");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:plain", "b:plain", "a:plain"}));
  calls.clear();
  hub.Remove("s", &a, &Receiver::OnPlain);  // the last registration goes, the first stays before b
  hub.Remove("s", &a, &Receiver::OnTable);  // not registered: nothing
  hub.Remove("other", &a, &Receiver::OnPlain);
  hub.Post("s");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:plain", "b:plain"}));
  calls.clear();
  // This delegator is newly built, so removal matches by target and method and not by the identity
  // of the delegator object.
  hub.Remove("s", UpdateDelegator(&b, &Receiver::OnPlain));
  hub.Remove("s", &a, &Receiver::OnPlain);
  hub.Post("s");
  EXPECT_TRUE(calls.empty());
}

TEST_F(NotificationCenterTest, DispatchRunsASnapshot) {
  Receiver victim{"victim"};
  Receiver remover{"remover", &hub, &victim};
  Receiver late{"late"};
  // In the first post victim is removed before its turn but still runs, and late is added but has
  // to wait. The second post sees both changes; the late registration it adds itself would show
  // only in a third.
  hub.Add("s", &remover, &Receiver::RemoveVictim);
  hub.Add("s", &victim, &Receiver::OnPlain);
  hub.Add("s", UpdateDelegator(&late, &late, [&] {
            calls.push_back("adder");
            hub.Add("s", &late, &Receiver::OnPlain);
          }));
  hub.Post("s");
  EXPECT_EQ(calls, (std::vector<std::string>{"remover:remove", "victim:plain", "adder"}));
  calls.clear();
  hub.Post("s");
  EXPECT_EQ(calls, (std::vector<std::string>{"remover:remove", "adder", "late:plain"}));
}

TEST_F(NotificationCenterTest, FailingListenerIsLoggedAndTheRestRun) {
  engine::LogCapture log;
  Receiver bad{"bad"}, good{"good"};
  hub.Add("s", &bad, &Receiver::Throw);
  hub.Add("s", &good, &Receiver::OnPlain);
  // One listener throws on the string channel and one on the badge channel, with different
  // exception types. Each is logged, which gives the count of 2, and the listener behind it still
  // runs.
  hub.AddBadge(BadgeType::Rune, DelegatorBadge(&bad, &bad, [](int) { throw std::logic_error("badge failed"); }));
  hub.AddBadge(BadgeType::Rune, &good, &Receiver::OnBadge);
  EXPECT_NO_THROW(hub.Post("s"));
  EXPECT_NO_THROW(hub.PostBadge(BadgeType::Rune, 1));
  EXPECT_EQ(calls, (std::vector<std::string>{"bad:throw", "good:plain", "good:badge:1"}));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 2);
  EXPECT_TRUE(log.Contains("listener failed"));
}

TEST_F(NotificationCenterTest, DestroyedOwnerIsSkipped) {
  auto* go = engine::GameObject::Create("listener");
  auto* c = go->AddComponent<ListeningComponent>();
  hub.Add("s", c, &ListeningComponent::OnPlain);
  hub.Post("s");
  // The component is never unregistered by hand. Immediate destruction makes the owner gone before
  // the next post, without a frame in between.
  engine::DestroyImmediate(go);
  hub.Post("s");
  EXPECT_EQ(calls, (std::vector<std::string>{"component:plain"}));
}

TEST_F(NotificationCenterTest, BadgeChannelKeepsTheLastCount) {
  Receiver a{"a"};
  EXPECT_EQ(hub.GetBadgeData(BadgeType::Store), 0);
  // Posted with no listener, yet the count is stored. Adding a listener afterwards does not replay
  // it, so the only call a sees is the later -3.
  hub.PostBadge(BadgeType::Store, 1);
  EXPECT_EQ(hub.GetBadgeData(BadgeType::Store), 1);
  hub.AddBadge(BadgeType::Store, &a, &Receiver::OnBadge);
  hub.PostBadge(BadgeType::Store, -3);
  hub.PostBadge(BadgeType::Hero, 1);
  EXPECT_EQ(hub.GetBadgeData(BadgeType::Store), -3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:badge:-3"}));
  hub.RemoveBadge(BadgeType::Store, &a, &Receiver::OnBadge);
  hub.PostBadge(BadgeType::Store, 0);
  EXPECT_EQ(calls.size(), 1u);
}

TEST(HashtableTest, TypedValuesReadAsDefaultOtherwise) {
  Hashtable t{{HashTableData::ResourceID, ResourceID::Gem},
              {HashTableData::PreValue, std::int64_t{50}},
              {HashTableData::TitleText, "Title"},
              {HashTableData::FreezeData, 2.5f}};
  EXPECT_EQ(t.Get<ResourceID>(HashTableData::ResourceID), ResourceID::Gem);
  EXPECT_EQ(t.Get<std::int64_t>(HashTableData::PreValue), 50);
  EXPECT_EQ(t.Get<int>(HashTableData::PreValue), 0);  // stored as 64-bit
  EXPECT_EQ(t.Get<std::string>(HashTableData::TitleText), "Title");
  EXPECT_EQ(t.Get<float>(HashTableData::FreezeData), 2.5f);
  EXPECT_EQ(t.Get<float>(HashTableData::BuffPercent), 0.0f);
  // The second argument is returned when the key is absent.
  EXPECT_EQ(t.Get<std::int64_t>(HashTableData::TargetValue, -1), -1);
  EXPECT_FALSE(t.ContainsKey(HashTableData::TargetValue));
  // A stored float is not widened to double; TryGet reports the mismatch as null.
  EXPECT_EQ(t.TryGet<double>(HashTableData::FreezeData), nullptr);
}

}  // namespace
