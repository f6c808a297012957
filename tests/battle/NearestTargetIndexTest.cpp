#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "UnitWorld.h"
#include "battle/CharacterLogic/NearestTargetIndex.h"
#include "engine/core/GameObject.h"

namespace {

// Every scan of every battle test is also answered by the plain walk over the list; the two must agree.
class CrossCheckEveryScan : public ::testing::Environment {
 public:
  void SetUp() override { NearestTargetIndex::SetCrossCheck(true); }
  void TearDown() override { EXPECT_EQ(NearestTargetIndex::CrossCheckMismatches(), 0); }
};
[[maybe_unused]] const auto* const crossCheckEveryScan = ::testing::AddGlobalTestEnvironment(new CrossCheckEveryScan);

class Figure : public BaseCharacterController {};

class NearestTargetIndexTest : public ::testing::Test {
 protected:
  BaseCharacterController* Place(float x, float hp = 10) {
    auto* figure = engine::GameObject::Create("Figure")->AddComponent<Figure>();
    figure->transform()->SetPosition({x, 0, 0});
    figure->CurrentHp = hp;
    return figure;
  }
  // The index's answer, checked against the walk over the list.
  BaseCharacterController* Expect(BaseCharacterController* expected, bool expectedInDetect, float range) {
    bool inDetect = !expectedInDetect;
    BaseCharacterController* found = NearestTargetIndex::Find(*self, range, list, inDetect);
    bool walkedInDetect = false;
    EXPECT_EQ(found, self->FindNearestTarget(range, list, walkedInDetect));
    EXPECT_EQ(inDetect, walkedInDetect);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(inDetect, expectedInDetect);
    return found;
  }

  engine::Engine engine;
  BaseCharacterController* self = Place(0);
  CharacterList list;
};

TEST_F(NearestTargetIndexTest, FindsWhatTheWalkFindsInTheCasesThatDecideIt) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(NearestTargetIndex::Find(*self, 5, list, *std::make_unique<bool>()), nullptr);

  auto* right = Place(3);
  auto* left = Place(-3);
  auto* far = Place(50);
  auto* dead = Place(1, 0);
  list = {nullptr, far, right, left, dead};
  Expect(right, true, 3);  // a tie along x goes to the earlier entry; exactly at the range counts
  Expect(right, false, 2.9f);
  list = {left, right};
  Expect(left, true, 3);
  right->CurrentHp = 0;
  left->CurrentHp = -1;
  engine.Step();
  list = {left, right, far};
  Expect(far, false, 3);  // the nearest living one, even out of range

  // Two x values whose distances round to the same float: still the earlier entry.
  self->transform()->SetPosition({1000, 0, 0});
  auto* a = Place(0.00002f);
  auto* b = Place(0.00001f);
  list = {a, b};
  engine.Step();
  Expect(a, false, 999);
  list = {b, a};
  engine.Step();
  Expect(b, true, 1000);

  // Distances that are no float, or the largest one, are never nearest.
  self->transform()->SetPosition({0, 0, 0});
  auto* beyond = Place(kInf);
  auto* edge = Place(kMax);
  list = {beyond, edge};
  engine.Step();
  Expect(nullptr, false, kInf);
  self->transform()->SetPosition({kInf, 0, 0});
  engine.Step();
  Expect(nullptr, false, kInf);
  self->transform()->SetPosition({std::nanf(""), 0, 0});
  list = {far};
  engine.Step();
  Expect(nullptr, false, kInf);

  // Lists it cannot order are walked.
  self->transform()->SetPosition({0, 0, 0});
  auto* lost = Place(std::nanf(""));
  list = {lost, far, dead};
  dead->CurrentHp = 5;
  engine.Step();
  Expect(dead, true, 1);
  list = {far, dead, far};
  engine.Step();
  Expect(dead, true, 1);
}

// Fights change the lists in every way between frames and within one: objects move (within a frame only the
// scanning object itself, followed by its index), die, come back, are spawned, leave the list or are destroyed.
TEST_F(NearestTargetIndexTest, AgreesWithTheWalkThroughRandomChangesOfTheList) {
  std::mt19937 random(20240301);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
  auto grid = [&] { return std::round(uniform(-20, 20) * 4) / 4; };  // many equal x values
  for (int i = 0; i < 120; ++i) list.emplace_back(Place(grid(), chance(0.2) ? 0 : 10));

  int queries = 0;
  for (int frame = 0; frame < 60; ++frame) {
    for (int op = 0; op < 200; ++op) {
      std::size_t pick = std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random);
      BaseCharacterController* member = list[pick].Get();
      switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
        case 1:
        case 2:
        case 3: {
          self->transform()->SetPosition({chance(0.3) ? grid() : uniform(-25, 25), 0, 0});
          bool inDetect = false;
          bool walkedInDetect = false;
          float range = uniform(0, 6);
          ASSERT_EQ(NearestTargetIndex::Find(*self, range, list, inDetect),
                    self->FindNearestTarget(range, list, walkedInDetect));
          ASSERT_EQ(inDetect, walkedInDetect);
          ++queries;
          break;
        }
        case 4:
        case 5:
          if (!member) break;
          member->transform()->Translate({chance(0.5) ? uniform(-0.5f, 0.5f) : 0.25f, 0, 0});
          NearestTargetIndex::Follow(*member, list);
          break;
        case 6:
          if (member) member->CurrentHp = chance(0.5) ? 0 : 10;
          break;
        case 7:
          list.emplace_back(Place(grid()));
          break;
        case 8:
          if (list.size() > 10) list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
          break;
        case 9:
          if (member && chance(0.2)) engine::DestroyImmediate(member->gameObject());
          break;
      }
    }
    engine.Step();
    for (auto& entry : list)  // between frames anything may move
      if (auto* member = entry.Get(); member && chance(0.3)) member->transform()->SetPosition({grid(), 0, 0});
  }
  EXPECT_GT(queries, 4000);
}

}  // namespace

namespace unit_test {
namespace {

// A crowded campaign fight of melee and ranged units from the shipped tables: every scan agrees with the walk.
TEST(NearestTargetScanTest, EveryScanOfACrowdedFightFindsWhatTheWalkFinds) {
  UnitWorld world;
  world.Load();
  for (int id : {100111, 200111}) world.Register(id, UnitKind::Melee);
  for (int id : {100112, 200112}) world.Register(id, UnitKind::Range);
  world.RegisterProjectile(8001, 12);
  world.PlaceBase(true, -8, 1e6f);
  world.PlaceBase(false, 8, 1e6f);
  world.SetState(GameState::Battle);
  int checksBefore = NearestTargetIndex::CrossChecks();
  int mismatchesBefore = NearestTargetIndex::CrossCheckMismatches();
  for (int wave = 0; wave < 30; ++wave) {
    for (int unitId : {100111, 100112}) world.Spawn(unitId, true, {-7.5f + 0.1f * (wave % 5), 0, 0});
    for (int unitId : {200111, 200112}) world.Spawn(unitId, false, {7.5f - 0.1f * (wave % 5), 0, 0});
    world.Step(20);
  }
  world.Step(600);
  EXPECT_GT(NearestTargetIndex::CrossChecks() - checksBefore, 20000);
  EXPECT_EQ(NearestTargetIndex::CrossCheckMismatches() - mismatchesBefore, 0);
}

}  // namespace
}  // namespace unit_test
