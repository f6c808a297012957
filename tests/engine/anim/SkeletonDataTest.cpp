/*
 * Checks how skeleton JSON is turned into SkeletonData and how the result is loaded and shared by
 * content key. Parsing puts events in time order and rejects a bad asset with a message that names
 * the asset and the exact field. Loading goes through the ContentLoader, where the same message
 * comes out inside a ContentError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

TEST(SkeletonDataTest, ReadsAnimationsWithEventsInTimeOrder) {
  // Event b at 0.9 is written before a at 0.3, so the reader has to sort. The idle entry has no
  // events field, which is allowed and gives an empty list.
  auto data = SkeletonData::FromJson(json::Parse(R"({"animations": [
      {"name": "attack", "duration": 1.2, "events": [{"name": "b", "time": 0.9}, {"name": "a", "time": 0.3}]},
      {"name": "idle", "duration": 2}]})"),
                                     "unit_1");
  ASSERT_EQ(data.Animations().size(), 2u);
  const SkeletonAnimationData* attack = data.FindAnimation("attack");
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->duration, 1.2f);
  ASSERT_EQ(attack->events.size(), 2u);
  EXPECT_EQ(attack->events[0].name, "a");
  EXPECT_EQ(attack->events[1].time, 0.9f);
  EXPECT_TRUE(data.FindAnimation("idle")->events.empty());
  EXPECT_EQ(data.FindAnimation("run"), nullptr);
}

// fragment is only the part of the message after the asset prefix, which is checked separately.
struct BadCase {
  const char* text;
  const char* fragment;
};

TEST(SkeletonDataTest, BadAssetsNameTheAssetAndField) {
  // The rows go from the outermost value inwards, and the expected text gives the path with its
  // indices. For a repeated name the later entry is reported, here index 1. The event at 1.5 fails
  // because its animation lasts only 1.
  const std::vector<BadCase> cases = {
      {R"([])", "asset must be an object"},
      {R"({})", "animations is missing"},
      {R"({"animations": {}})", "animations must be an array"},
      {R"({"animations": [3]})", "animations[0] must be an object"},
      {R"({"animations": [{"duration": 1}]})", "animations[0].name is missing"},
      {R"({"animations": [{"name": "", "duration": 1}]})", "animations[0].name is empty"},
      {R"({"animations": [{"name": "a", "duration": "1"}]})", "animations[0].duration must be a number"},
      {R"({"animations": [{"name": "a", "duration": -1}]})", "animations[0].duration must be 0 or more"},
      {R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
       "animations[1].name repeats \"a\""},
      {R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 1.5}]}]})",
       "animations[0].events[0].time must lie within"},
      {R"({"animations": [{"name": "a", "duration": 1, "events": [{"time": 0.5}]}]})",
       "animations[0].events[0].name is missing"},
  };
  for (const auto& c : cases) {
    try {
      SkeletonData::FromJson(json::Parse(c.text), "unit_7");
      // Reached only when nothing was thrown. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const SkeletonDataError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("skeleton unit_7: "), std::string::npos) << message;
      EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
    }
  }
}

TEST(SkeletonDataTest, LoadsByContentKeyOncePerEngine) {
  Engine engine;
  auto root = std::filesystem::path(::testing::TempDir()) / "skeleton_assets";
  std::filesystem::create_directories(root);
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // on disk before the first Load.
  std::ofstream(root / "spine_unit_1.json") << R"({"animations": [{"name": "run", "duration": 0.5}]})";
  std::ofstream(root / "spine_broken.json") << R"({"animations": [{"name": "run"}]})";
  // Set on the loader that is current after the Engine was made, and before any key is loaded. A
  // key is the file name without its extension.
  ContentLoader::Current().SetAssetsRoot(root);

  auto first = SkeletonData::Load("spine_unit_1");
  EXPECT_EQ(first->AnimationDuration("run"), 0.5f);
  // Compares the shared pointers, so a second parse with equal contents would fail here.
  EXPECT_EQ(SkeletonData::Load("spine_unit_1"), first) << "shared by every figure";
  EXPECT_EQ(ContentLoader::Current().ReferenceCount("spine_unit_1"), 0) << "the store's copy is released";
  EXPECT_THROW(SkeletonData::Load("spine_missing"), ContentError);
  try {
    SkeletonData::Load("spine_broken");
    ADD_FAILURE() << "accepted a skeleton without durations";
  } catch (const ContentError& e) {
    // The parser's path to the missing field must survive the change of exception type.
    EXPECT_NE(std::string(e.what()).find("spine_broken: animations[0].duration is missing"), std::string::npos)
        << e.what();
  }
  EXPECT_THROW(SkeletonData::Load("../spine_unit_1"), ContentError) << "keys are never paths";
}

}  // namespace
