/*
 * Checks how GameServices brings units, heroes and bosses into a running campaign. Each test
 * starts a spawn task, lets the world run it to its end, and then looks at the back of playerList
 * or enemyList for the newcomer. The fixture's campaign has already put one base in each list, so
 * a size of 1 means that nothing has joined. Some tests change the game state, cancel the token or
 * start a second spawn while the first is still loading, because the outcome depends on what holds
 * when the load lands.
 */
#include <functional>
#include <string>

#include "BattleWorld.h"
#include "battle/HealthBar/BossHealthBarView.h"
#include "core/Pool/PoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace battle_test {
namespace {

// Tests also use the ids that follow this one: 100112 as a unit not yet loaded and 100113 as an
// object without a controller. A template's key is the id written as text.
constexpr int PlayerUnit = 100111;
constexpr int EnemyUnit = 200111;
constexpr int Hero = 3000001;
constexpr int Boss = 4000001;
const engine::Vector3 Point{2, 0.5f, 0};

class SpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.LoadTables();
    // The campaign has to be running before anything spawns. It leaves one base on each side,
    // which the list sizes below count on.
    world.Run(world.StartCampaign());
    for (int id : {PlayerUnit, EnemyUnit, Hero, Boss}) world.RegisterUnit(id);
  }
  // The fighting objects that joined a side since the bases.
  BaseCharacterController* Last(const CharacterList& list) { return list.empty() ? nullptr : list.back().Get(); }

  // Must stay declared before services, whose initialiser calls it; members are built in the order
  // of their declaration.
  BattleWorld world;
  GameServices& services = world.Services();
};

struct OffsetCase {
  const char* name;
  // Starts the spawn under test without running it to its end; the test body does that once the
  // draws are scripted.
  std::function<engine::Task<void>(GameServices&)> spawn;
  bool isPlayer;
  float x, y;  // the scripted draws, x first
};

class SpawnOffsetTest : public SpawnTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(SpawnOffsetTest, DrawsTheXOffsetThenTheYOffset) {
  const OffsetCase& c = GetParam();
  // The x and y values differ in each case, so swapped draws would show. For PlayerUnit, -0.9 and
  // 0.3 must give (1.1, 0.8) from the point (2, 0.5); drawn the other way round they would give
  // (2.3, -0.4).
  engine::Random::Source().ScriptFloats({c.x, c.y});
  world.Run(c.spawn(services));
  BaseCharacterController* unit = Last(c.isPlayer ? services.playerList : services.enemyList);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->IsPlayer(), c.isPlayer);
  EXPECT_EQ(unit->transform()->position(), (Point + engine::Vector3{c.x, c.y, 0}));
  EXPECT_TRUE(unit->gameObject()->activeSelf());
  EXPECT_EQ(unit->transform()->parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Members, SpawnOffsetTest,
    ::testing::Values(
        OffsetCase{"PlayerUnit",
                   [](GameServices& s) { return s.SpawnUnit(PlayerUnit, Point, {}, true, false, 0, false, 0, true); },
                   true, -0.9f, 0.3f},
        OffsetCase{"EnemyUnit",
                   [](GameServices& s) { return s.SpawnUnit(EnemyUnit, Point, {}, false, false, 0, false, 0, false); },
                   false, 0.9f, -0.3f},
        OffsetCase{"ZombieEnemy", [](GameServices& s) { return s.SpawnZombieUnit(EnemyUnit, Point, {}); }, false, 0.5f,
                   0.1f},
        OffsetCase{"LegendEnemy", [](GameServices& s) { return s.SpawnLegendUnit(EnemyUnit, Point, {}); }, false,
                   -0.25f, -0.2f}),
    [](const auto& info) { return info.param.name; });

// Uses real draws from a fixed seed, so each run sees the same 30 pairs. Player x offsets lie in
// -0.9 to 0.3, enemy ones are mirrored to -0.3 to 0.9, and y stays within 0.3 either way for both
// sides.
TEST_F(SpawnTest, OffsetsStayOnTheSideOfTheSpawningSide) {
  engine::Random::InitState(7);
  // Both start values lie outside the allowed ranges, on the far side, so the first draw replaces
  // them.
  float playerMin = 1, enemyMax = -1;
  for (int i = 0; i < 30; ++i) {
    world.Run(services.SpawnUnit(PlayerUnit, Point, {}, true, false, 0, false, 0, false));
    world.Run(services.SpawnUnit(EnemyUnit, Point, {}, false, false, 0, false, 0, false));
    engine::Vector3 p = Last(services.playerList)->transform()->position() - Point;
    engine::Vector3 e = Last(services.enemyList)->transform()->position() - Point;
    EXPECT_TRUE(p.x >= -0.9f && p.x <= 0.3f) << p.x;
    EXPECT_TRUE(e.x >= -0.3f && e.x <= 0.9f) << e.x;
    for (float y : {p.y, e.y}) EXPECT_TRUE(y >= -0.3f && y <= 0.3f) << y;
    EXPECT_EQ(p.z, 0);
    playerMin = std::min(playerMin, p.x);
    enemyMax = std::max(enemyMax, e.x);
  }
  // Player units appear behind their point, enemies behind theirs.
  EXPECT_LT(playerMin, -0.3f);
  // The range checks in the loop would also pass if both sides drew from the shared part, -0.3 to
  // 0.3. These two limits make sure that each side reaches its own longer half.
  EXPECT_GT(enemyMax, 0.3f);
}

TEST_F(SpawnTest, HeroesAndBossesAppearExactlyAtThePoint) {
  world.Run(services.SpawnHero(Hero, Point, {}));
  BaseCharacterController* hero = Last(services.playerList);
  EXPECT_EQ(hero->transform()->position(), Point);
  EXPECT_TRUE(hero->IsSpecialUnit());
  EXPECT_EQ(hero->UnitId(), Hero);
  EXPECT_GT(hero->CurrentHp, 0);

  services.SetGameState(GameState::Boss);
  // The bar is put together by hand, with both images and the name text set before the spawn is
  // given it.
  auto* bar = engine::GameObject::Create("boss bar")->AddComponent<BossHealthBarView>();
  bar->whiteHp = engine::GameObject::Create("white")->AddComponent<engine::Image>();
  bar->foreHp = engine::GameObject::Create("fore")->AddComponent<engine::Image>();
  bar->bossName = engine::GameObject::Create("name")->AddComponent<engine::Text>();
  world.Run(services.SpawnBoss(Boss, Point, bar, {}));
  BaseCharacterController* boss = Last(services.enemyList);
  EXPECT_EQ(boss->transform()->position(), Point);
  EXPECT_FALSE(boss->IsPlayer());
  EXPECT_TRUE(boss->IsSpecialUnit());
  EXPECT_EQ(bar->bossName->text, "Stone Colossus");  // the screen's bar is bound to the boss
}

TEST_F(SpawnTest, UnitsFromTheButtonsPlayTheirSoundEnemiesOfTheScheduleDoNot) {
  world.AddSound("sfx_100111");
  // Both sounds are added, so the enemy's silence cannot come from a missing clip.
  world.AddSound("sfx_200111");
  world.Run(services.SpawnUnit(PlayerUnit, Point, {}, true, false, 0, false, 0, true));
  world.Run(services.SpawnUnit(EnemyUnit, Point, {}, false, false, 0, false, 0, false));
  EXPECT_TRUE(world.IsPlaying("sfx_100111"));
  EXPECT_FALSE(world.IsPlaying("sfx_200111"));
}

TEST_F(SpawnTest, ListOrderIsTheOrderTheLoadsComplete) {
  world.Run(services.SpawnUnit(EnemyUnit, Point, {}, false, false, 0, false, 0, false));
  // Spawning this unit and putting it back leaves a loaded template and a free copy in the pool.
  // Taking it off the list as well brings the enemy side back to its base alone.
  BaseCharacterController* pooled = Last(services.enemyList);
  PoolManager::Instance()->Remove(pooled->gameObject());
  RemoveFromList(services.enemyList, pooled);

  // The first spawn waits for its template; the second is served from its pool at once.
  world.RegisterUnit(PlayerUnit + 1);
  auto first = services.SpawnZombieUnit(PlayerUnit + 1, Point, {});  // not loaded yet
  auto second = services.SpawnUnit(EnemyUnit, Point, {}, false, false, 0, false, 0, false);
  // The slow spawn is also run first, so neither the order of starting nor the order of waiting
  // explains the result: base, then the pooled unit, then the late one.
  world.Run(first);
  world.Run(second);
  ASSERT_EQ(services.enemyList.size(), 3u);
  EXPECT_EQ(services.enemyList[1]->UnitId(), EnemyUnit);
  EXPECT_EQ(services.enemyList[2]->UnitId(), PlayerUnit + 1);
}

// The token is cancelled while the load is under way. The cancellation reaches whoever waits for
// the task as an exception, and the player list still holds only the base.
TEST_F(SpawnTest, ASpawnWhoseCallerGoesDuringTheLoadAddsNothing) {
  engine::CancellationSource screen;
  auto spawn = services.SpawnUnit(PlayerUnit, Point, screen.Token(), true, false, 0, false, 0, true);
  screen.Cancel();
  EXPECT_THROW(world.Run(spawn), engine::OperationCanceled);
  EXPECT_EQ(services.playerList.size(), 1u);
}

TEST_F(SpawnTest, ASpawnLandingAfterTheBattleEndedGoesStraightBackToThePool) {
  // Each round takes a unit id that has not been spawned before, so the load is still open when
  // the state changes.
  for (auto [over, unit] : {std::pair{GameState::EndGame, 100121}, std::pair{GameState::Lobby, 100122}}) {
    services.SetGameState(GameState::Battle);
    world.RegisterUnit(unit);
    auto spawn = services.SpawnUnit(unit, Point, {}, true, false, 0, false, 0, false);
    services.SetGameState(over);
    // Counted after the state change, because entering the lobby takes the bases off their lists
    // by itself.
    std::size_t before = services.playerList.size();
    world.Run(spawn);
    EXPECT_EQ(services.playerList.size(), before);
    // Copies in the pool are children of the PoolManager, and the one just returned is the last.
    auto copies = PoolManager::Instance()->transform()->Children();
    ASSERT_FALSE(copies.empty());
    EXPECT_FALSE(copies.back()->gameObject()->activeSelf());
    EXPECT_EQ(copies.back()->gameObject()->GetComponent<TestUnit>()->UnitId(), 0);  // never initialised
  }
}

// The template adds no components, so there is no controller to enter in a list. The spawn still
// succeeds and leaves the copy active at the top of the scene.
TEST_F(SpawnTest, AnObjectWithoutAControllerStaysActiveOutsideTheSides) {
  engine::ContentLoader::Current().RegisterTemplate("100113", [](engine::GameObject&) {});
  world.Run(services.SpawnUnit(PlayerUnit + 2, Point, {}, true, false, 0, false, 0, false));
  EXPECT_EQ(services.playerList.size(), 1u);
  engine::GameObject* copy = world.engine.scene().Find("100113");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace battle_test
