/*
 * Feeds small JSON tables to ProjectileTemplates::Read and checks both outcomes. Good rows give a
 * map from projectile id to a builder that adds the right component to a game object, and a bad
 * row ends the read with a TableError.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/SpawnUnitProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/StunProjectile.h"
#include "battle/Content/ProjectileTemplates.h"
#include "engine/core/Engine.h"
#include "rules/GameData/TableReader.h"

namespace {

using engine::json::Json;

TEST(ProjectileTemplatesTest, EachRowBuildsItsKindWithItsNumbers) {
  engine::Engine engine;
  // The rows are not in id order, and the builders are looked up by id below, so position in the
  // table plays no part.
  auto builds = ProjectileTemplates::Read(Json::parse(R"({"items": [
      {"projectileId": 11, "kind": "NormalProjectile"},
      {"projectileId": 14, "kind": "StunProjectile", "stunDuration": 1.5},
      {"projectileId": 13, "kind": "SpawnUnitProjectile", "unitSpawnId": 4100001, "unitSpawnNumber": 2}]})"));
  ASSERT_EQ(builds.size(), 3u);
  // Runs the builder on a fresh object, so what GetComponent finds there was added by that
  // builder. An id without a builder makes at() throw.
  auto built = [&](int id) {
    engine::GameObject* object = engine::GameObject::Create(std::to_string(id));
    builds.at(id)(*object);
    return object;
  };
  EXPECT_NE(built(11)->GetComponent<NormalProjectile>(), nullptr);
  auto* stun = built(14)->GetComponent<StunProjectile>();
  ASSERT_NE(stun, nullptr);
  EXPECT_FLOAT_EQ(stun->stunDuration, 1.5f);
  auto* summon = built(13)->GetComponent<SpawnUnitProjectile>();
  ASSERT_NE(summon, nullptr);
  EXPECT_EQ(summon->unitSpawnId, 4100001);
  EXPECT_EQ(summon->unitSpawnNumber, 2);
}

TEST(ProjectileTemplatesTest, ABadRowIsNamedWithItsField) {
  struct Case {
    const char* items;
    const char* message;
  };
  const Case cases[] = {
      {R"([{"projectileId": 8, "kind": "BeamProjectile"}])",
       "row items[0], field kind: no projectile kind \"BeamProjectile\""},
      {R"([{"projectileId": 8, "kind": "StunProjectile"}])", "row items[0], field stunDuration: missing"},
      {R"([{"projectileId": 8, "kind": "StunProjectile", "stunDuration": 0}])", "field stunDuration: a stun lasts"},
      {R"([{"projectileId": 8, "kind": "SpawnUnitProjectile", "unitSpawnId": 0, "unitSpawnNumber": 3}])",
       "field unitSpawnId: a summon names the unit"},
      {R"([{"projectileId": 8, "kind": "SpawnUnitProjectile", "unitSpawnId": 5, "unitSpawnNumber": 0}])",
       "field unitSpawnNumber: a summon calls at least one unit"},
      {R"([{"projectileId": 0, "kind": "NormalProjectile"}])", "field projectileId: an id is above 0"},
      {R"([{"projectileId": 8, "kind": "NormalProjectile"}, {"projectileId": 8, "kind": "NormalProjectile"}])",
       "row items[1], field projectileId: repeats 8"},
  };
  // The trace names the failing row, since the cases share the same assertions.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    try {
      ProjectileTemplates::Read(Json{{"items", Json::parse(c.items)}});
      // Reached only when Read accepts the row. It records a failure without throwing, so the
      // remaining cases still run.
      ADD_FAILURE() << "read";
    } catch (const TableError& e) {
      // Only a part of the message is matched, so the cases may leave out the row prefix.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("ProjectileTemplates"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
