/*
 * Checks sprite and atlas lookups against a catalogue, a JSON file in the assets folder. Resources
 * lookups answer immediately and give an empty sprite or a null atlas on a miss, while addressable
 * loads finish through a task and fail with an error naming the key. A missing or malformed
 * catalogue is logged once and leaves lookups empty.
 */
#include "ContentTestSupport.h"
#include "engine/core/Debug.h"

namespace {
using engine::Resources;

class SpriteTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // An entry is either a bare name or an object that adds a size. Names with a slash are
    // reachable as Resources paths; those without one can serve as addressable keys.
    assets.Write("SpriteCatalogue.json", R"({
      "sprites": ["Sprites/2100001", {"name": "Sprites/NewTimeline", "size": [512, 256]}, "bg_age_1"],
      "atlases": {
        "Atlas/resource_icon": ["2100003", "2100003_5"],
        "sprite_age_icon_atlas": ["1", {"name": "2", "size": [128, 128]}]
      }
    })");
  }
};

TEST_F(SpriteTest, ResourcesResolveAgainstTheCatalogue) {
  // The path is only for finding the sprite; its name is the last segment.
  EXPECT_EQ(Resources::LoadSprite("Sprites/2100001").name, "2100001");
  EXPECT_EQ(Resources::LoadSprite("Sprites/NewTimeline").size, engine::Vector2(512, 256));
  EXPECT_FALSE(Resources::LoadSprite("Sprites/2100002"));
  EXPECT_FALSE(Resources::LoadSprite("SpriteCatalogue"));  // a data asset is not a sprite

  auto atlas = Resources::LoadAtlas("Atlas/resource_icon");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteCount(), 2);
  EXPECT_EQ(atlas->GetSprite("2100003_5").name, "2100003_5");
  EXPECT_FALSE(atlas->GetSprite("2100003_6"));  // an unknown sprite of an atlas gives none
  EXPECT_EQ(Resources::LoadAtlas("Atlas/button_icon"), nullptr);

  // A sprite added later is found by the next lookup.
  content.Catalogue().AddSprite("Sprites/2100002");
  EXPECT_EQ(Resources::LoadSprite("Sprites/2100002").name, "2100002");
}

TEST_F(SpriteTest, AddressableSpritesAndAtlasesLoadByKey) {
  // The form atlas[sprite] picks one entry of an atlas: here the one named "2", with its size of
  // 128 by 128.
  auto fromAtlas = content.LoadSpriteAsync("sprite_age_icon_atlas[2]");
  auto single = content.LoadSpriteAsync("bg_age_1");
  auto atlas = content.LoadAtlasAsync("sprite_age_icon_atlas");
  EXPECT_FALSE(fromAtlas.IsCompleted());
  engine.Step();
  EXPECT_EQ(fromAtlas.Result(), engine::Sprite("2"));
  EXPECT_EQ(fromAtlas.Result().size, engine::Vector2(128, 128));
  EXPECT_EQ(single.Result().name, "bg_age_1");
  EXPECT_EQ(atlas.Result()->name(), "sprite_age_icon_atlas");
}

TEST_F(SpriteTest, MissingAddressableSpritesFailNamingTheKey) {
  // The first names a known atlas without that sprite, the second an unknown atlas; both errors
  // must quote the whole key, brackets included.
  auto noSprite = content.LoadSpriteAsync("sprite_age_icon_atlas[9]");
  auto noAtlas = content.LoadSpriteAsync("sprite_unit_icon_atlas[1]");
  auto noSingle = content.LoadSpriteAsync("bg_age_9");
  auto noAtlasAsset = content.LoadAtlasAsync("sprite_eqm_icon_atlas");
  auto pathKey = content.LoadSpriteAsync("Sprites/2100001");  // resources paths are not addressable keys
  engine.Step();
  EXPECT_NE(ContentErrorOf(noSprite).find("'sprite_age_icon_atlas[9]'"), std::string::npos);
  EXPECT_NE(ContentErrorOf(noAtlas).find("'sprite_unit_icon_atlas[1]'"), std::string::npos);
  EXPECT_NE(ContentErrorOf(noSingle).find("'bg_age_9'"), std::string::npos);
  EXPECT_NE(ContentErrorOf(noAtlasAsset).find("'sprite_eqm_icon_atlas'"), std::string::npos);
  EXPECT_NE(ContentErrorOf(pathKey).find("separator"), std::string::npos);
}

// Runs on ContentTest rather than SpriteTest, so that no valid catalogue is written first.
TEST_F(ContentTest, AMissingOrMalformedCatalogueIsLoggedAndLeavesNoSprites) {
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "unknown content key 'SpriteCatalogue'"},
      {"{\"sprites\": 3}", "\"sprites\" must be a list"},
      {"{\"atlases\": {\"Atlas/x\": [\"a\", \"a\"]}}", "repeated name 'a'"},
      {"{\"sprites\": [{\"name\": \"s\", \"size\": [1]}]}", "sprites[0]"},
  };
  for (auto& [text, message] : cases) {
    SCOPED_TRACE(message);
    // Removing a file that isn't there is not an error, so the first case, with null text, simply
    // leaves the folder without a catalogue.
    std::filesystem::remove(assets / "SpriteCatalogue.json");
    if (text) assets.Write("SpriteCatalogue.json", text);
    content.SetAssetsRoot(assets.Path());  // forget the previous catalogue
    engine::LogCapture log;
    // The capture began after the root was set, so the error found below must come from this first
    // lookup.
    EXPECT_FALSE(Resources::LoadSprite("s"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, message));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    // A second lookup of another kind must not report the same failure again.
    EXPECT_EQ(Resources::LoadAtlas("Atlas/x"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);  // reported once
  }
}

}  // namespace
