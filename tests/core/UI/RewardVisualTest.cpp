/*
 * Drives the flying reward icons through a simulated engine: a reward is shown, time is stepped,
 * and the tests check how many icons fly, where they land and which counter updates are posted.
 * The fixture supplies a camera, a coin and a gem counter, and a recorder subscribed to
 * NT::UpdateResource. ShowVisualResources borrows icons from a pool of 40 and they return to it on
 * landing, so time has to be stepped before idle icons or posts are counted. The last test leaves
 * the fixture out in order to run without a camera.
 */
#include <gtest/gtest.h>

#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Camera.h"

namespace {

struct Posts {
  std::vector<std::pair<int, std::int64_t>> seen;
  void OnUpdate(const Hashtable& t) {
    // -99 is the default for a post without PreValue; no test expects it, so such a post would
    // fail the comparisons.
    seen.emplace_back(t.Get<int>(HashTableData::ResourceID), t.Get<std::int64_t>(HashTableData::PreValue, -99));
  }
};

class RewardVisualTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a camera the displayer logs an error and shows nothing, so the fixture needs one
    // before the first reward.
    engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    displayer = ResourceVisualDisplayer::Instance();
    coinCounter = Target("coin counter", {100, 1800, 0});
    gemCounter = Target("gem counter", {900, 1800, 0});
    // Coin is added first, which makes its counter the fallback for a resource that has no target.
    displayer->AddTargetPointResource({ResourceID::Coin, coinCounter});
    displayer->AddTargetPointResource({ResourceID::Gem, gemCounter});
    displayer->AddTargetPointResource({ResourceID::Gem, gemCounter});  // the same target is kept once
    NotificationCenter::Instance().Add(NT::UpdateResource, &posts, &Posts::OnUpdate);
  }
  engine::Transform* Target(const char* name, engine::Vector3 at) {
    auto* t = engine::GameObject::Create(name)->transform();
    t->SetPosition(at);
    return t;
  }
  // An icon counts as flying while its object is active; landing deactivates it.
  std::vector<engine::Transform*> Flying() {
    std::vector<engine::Transform*> out;
    for (auto* child : displayer->transform()->Children())
      if (child->gameObject()->activeSelf()) out.push_back(child);
    return out;
  }

  engine::Engine engine;
  ResourceVisualDisplayer* displayer = nullptr;
  engine::Transform* coinCounter = nullptr;
  engine::Transform* gemCounter = nullptr;
  Posts posts;
};

TEST_F(RewardVisualTest, IconCountsAndOneNotification) {
  EXPECT_EQ(displayer->_listTargetPoint.size(), 2u);
  EXPECT_EQ(displayer->IdleIcons(), 40);
  // The amount sets the number of icons up to a cap of 10, so 25 coins give 10. The last argument,
  // 1234, comes back as PreValue in the post.
  displayer->ShowVisualResources(ResourceData{ResourceID::Coin, 25}, {540, 960, 0}, 0.2f, 1234);
  EXPECT_EQ(Flying().size(), 10u);
  displayer->ShowVisualResources(ResourceData{ResourceID::Coin, 1}, {540, 960, 0}, 0.2f, 5);
  EXPECT_EQ(Flying().size(), 11u);
  // Zero and negative amounts take no icon and post nothing, as the unchanged count and the two
  // posts below show.
  displayer->ShowVisualResources(ResourceData{ResourceID::Coin, 0}, {540, 960, 0}, 0.2f, 5);
  displayer->ShowVisualResources(ResourceData{ResourceID::Coin, -3}, {540, 960, 0}, 0.2f, 5);
  EXPECT_EQ(Flying().size(), 11u);
  engine.StepSeconds(2.0f);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(displayer->IdleIcons(), 40);
  // One post for each reward and not for each icon: 11 icons flew, but only two calls were made.
  EXPECT_EQ(posts.seen, (std::vector<std::pair<int, std::int64_t>>{{2100001, 1234}, {2100001, 5}}));
}

TEST_F(RewardVisualTest, IconsLandOnTheTargetOfTheirResource) {
  displayer->ShowVisualResources(ResourceData{ResourceID::Gem, 3}, {}, 0.2f, 0);
  auto icons = Flying();
  ASSERT_EQ(icons.size(), 3u);
  for (auto* icon : icons) {  // from around the screen centre when no point is given
    // A spread of 0.2 allows 0.2 * 1080 = 216 units either way in x, and a third of that share of
    // the height, 128 units, in y; the extra 1 absorbs rounding.
    EXPECT_NEAR(icon->position().x, 540, 0.2f * 1080 + 1);
    EXPECT_NEAR(icon->position().y, 960, 0.2f / 3 * 1920 + 1);
    EXPECT_EQ(icon->gameObject()->GetComponent<RewardVisualCollectItem>()->_iconImage->sprite.name, "2100003");
  }
  engine.StepSeconds(1.0f);  // part way: every icon is on its way to the gem counter
  engine.StepSeconds(0.8f);
  ASSERT_EQ(posts.seen.size(), 1u);
  EXPECT_EQ(posts.seen[0], std::make_pair(2100003, std::int64_t{0}));

  // No target of its own kind: the first target of the list.
  displayer->ShowVisualResources(ResourceData{ResourceID::Food, 1}, {}, 0, -1);
  // Taken before stepping, because a landed icon is inactive and Flying() would no longer return
  // it.
  auto* icon = Flying().at(0);
  engine.StepSeconds(0.35f + 0.3f + 1.0f);
  EXPECT_FALSE(icon->gameObject()->activeSelf());
  EXPECT_EQ(icon->position(), engine::Vector3(100, 1800, 0));
  EXPECT_EQ(posts.seen.size(), 1u);  // -1: the counter is not told
}

TEST_F(RewardVisualTest, PoolLimitsAndLargeAmounts) {
  // Four rewards of 10 icons use up the whole pool of 40, with PreValues 0 to 3.
  for (int i = 0; i < 4; ++i) displayer->ShowVisualResources(ResourceData{ResourceID::Coin, 10}, {}, 0.2f, i);
  EXPECT_EQ(displayer->IdleIcons(), 0);
  displayer->ShowVisualResources(ResourceData{ResourceID::Gem, 10}, {}, 0.2f, 77);
  engine.StepSeconds(2.0f);
  EXPECT_EQ(posts.seen.size(), 4u);  // the fifth reward had no icon and posts nothing
  for (const auto& post : posts.seen) EXPECT_EQ(post.first, 2100001);

  // 2^32 has only zero bits in its lower 32, so cutting the amount to an int before capping it
  // would give 0 icons instead of 10.
  displayer->ShowVisualResources(ResourceData{ResourceID::Coin, std::int64_t{1} << 32}, {}, 0.2f, -1);
  EXPECT_EQ(Flying().size(), 10u);
  displayer->ShowVisualResources(std::vector<ResourceData>{{ResourceID::Gem, 2}, {ResourceID::Coin, 1}}, {}, 0.2f);
  engine.StepSeconds(2.0f);
  // Four posts from the coin rewards plus one for each entry of the array; the 2^32 coins were
  // shown with -1 and add none.
  ASSERT_EQ(posts.seen.size(), 6u);
  EXPECT_EQ(posts.seen[4], std::make_pair(2100003, std::int64_t{0}));  // the array form counts up from 0
}

TEST(RewardVisualNoCameraTest, LogsAndShowsNothing) {
  engine::Engine engine;
  engine::LogCapture log;
  auto* displayer = ResourceVisualDisplayer::Instance();
  displayer->AddTargetPointResource({ResourceID::Coin, engine::GameObject::Create("counter")->transform()});
  displayer->ShowVisualResources(ResourceData{ResourceID::Coin, 5}, {}, 0.2f, 0);
  EXPECT_TRUE(log.Contains("Camera null"));
  // The pool is still full, so the call gave up before it borrowed an icon.
  EXPECT_EQ(displayer->IdleIcons(), 40);
}

}  // namespace
