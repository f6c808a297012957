/*
 * Checks how SoundManager picks rows from its sound table, plays them through child audio sources
 * and drops them when they end or are stopped. One-shots and loops are held in two separate lists,
 * so most tests compare list sizes, some of them together with the number of child objects. The
 * fixture registers the player's switches first, then fetches the manager and replaces its table,
 * all before the first frame. That first frame starts the loop rows of the table, so a test that
 * has not stepped yet begins with empty lists.
 */
#include <gtest/gtest.h>

#include "core/Utilities/PlayerSettings.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using Type = SoundManager::SoundType;

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Hands out pointers to the fixture's own fields. Flipping a field changes what the manager
    // sees, and what the manager stores can be read back from the field.
    PlayerSettings::Register([this] {
      return std::optional<PlayerSettings::Fields>({&musicOn, &effectsOn, &language});
    });
    sound = SoundManager::Instance();
    // Two rows share the id "hit" but differ in clip and volume, so a test can tell which one was
    // taken.
    sound->soundInfos = {
        {"hit", {"hit_a", 0.5f}, Type::SoundEffect, false, 0.8f},
        {"hit", {"hit_b", 0.5f}, Type::SoundEffect, false, 1.0f},
        {"theme", {"theme", 30}, Type::Music, true, 0.5f},
        {"ambience", {"wind", 10}, Type::SoundEffect, true, 1.0f},
    };
  }
  int Children() { return sound->transform()->childCount(); }

  engine::Engine engine;
  bool musicOn = true, effectsOn = true;
  std::string language;
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, FirstFrameStartsTheLoopsOfBothKinds) {
  engine.Step();
  ASSERT_EQ(sound->loopingAudioSources().size(), 2u);
  // Loops start in table order, whatever their kind.
  EXPECT_EQ(sound->loopingAudioSources()[0].soundInfo.id, "theme");
  EXPECT_EQ(sound->loopingAudioSources()[1].soundInfo.id, "ambience");
  EXPECT_EQ(sound->loopingAudioSources()[0].audioSource->gameObject()->name, "sound_theme");
}

TEST_F(SoundManagerTest, PlayUsesTheFirstRowAndHonoursTheSwitches) {
  sound->Play("hit", false);
  ASSERT_EQ(sound->playingAudioSources().size(), 1u);
  const AudioSource* source = sound->playingAudioSources()[0].audioSource.Get();
  EXPECT_EQ(source->clip.name, "hit_a");
  EXPECT_FLOAT_EQ(source->volume, 0.8f);
  EXPECT_TRUE(source->isPlaying());
  // None of the next three plays adds a source: the id is unknown, then effects are off, then
  // music is off. The lists stay at 1 and 0.
  sound->Play("missing", false);
  effectsOn = false;
  sound->Play("hit", false);
  musicOn = false;
  sound->Play("theme", true);
  EXPECT_EQ(sound->playingAudioSources().size(), 1u);
  EXPECT_TRUE(sound->loopingAudioSources().empty());
}

TEST_F(SoundManagerTest, FinishedOneShotsAreCleanedUpLoopsStay) {
  engine.Step();
  sound->Play("hit", false);
  sound->Play("hit", false, 1.0f);  // a delayed sound counts as playing
  // Two loops from the first frame plus two one-shots.
  EXPECT_EQ(Children(), 4);
  // The clip lasts 0.5 s, so the first one-shot is over here. The delayed one runs from 1.0 s to
  // 1.5 s and is gone after the 1.1 s step below, at about 1.65 s.
  engine.StepSeconds(0.55f);
  engine.Step();  // the frame after the clip ended removes it
  EXPECT_EQ(sound->playingAudioSources().size(), 1u);
  EXPECT_EQ(Children(), 3);
  engine.StepSeconds(1.1f);
  EXPECT_TRUE(sound->playingAudioSources().empty());
  EXPECT_EQ(sound->loopingAudioSources().size(), 2u);
}

TEST_F(SoundManagerTest, StopByIdAndByKind) {
  sound->Play("hit", false);
  sound->Play("hit", false);
  sound->Play("hit", true);
  sound->Play("theme", true);
  // Stopping by id clears both lists of "hit", two one-shots and one loop, and leaves only the
  // theme.
  sound->Stop("hit");
  EXPECT_TRUE(sound->playingAudioSources().empty());
  ASSERT_EQ(sound->loopingAudioSources().size(), 1u);
  engine.Step();
  EXPECT_EQ(Children(), 1 + 2);  // theme, plus the two start loops of the first frame
  // Two themes are looping now, one played by hand and one started by the first frame; stopping
  // the kind has to remove both.
  sound->Stop(Type::Music);
  for (const auto& s : sound->loopingAudioSources()) EXPECT_NE(s.soundInfo.type, Type::Music);
}

TEST_F(SoundManagerTest, SwitchingAKind) {
  engine.Step();
  sound->SetSoundTypeOnOff(Type::Music, true);  // already on: nothing starts
  EXPECT_EQ(sound->loopingAudioSources().size(), 2u);
  // Switching off stores the value and stops the theme at once. Switching on starts it again at
  // the end of the list, which is why it is found at index 1, behind the ambience.
  sound->SetSoundTypeOnOff(Type::Music, false);
  EXPECT_FALSE(musicOn);
  EXPECT_EQ(sound->loopingAudioSources().size(), 1u);
  sound->SetSoundTypeOnOff(Type::Music, true);
  EXPECT_TRUE(musicOn);
  ASSERT_EQ(sound->loopingAudioSources().size(), 2u);
  EXPECT_EQ(sound->loopingAudioSources()[1].soundInfo.id, "theme");
}

TEST(SoundManagerWithoutRecordTest, BothSwitchesCountAsOn) {
  engine::Engine engine;
  auto* sound = SoundManager::Instance();
  // The plays below look up rows in this table, so the test ends here if it is empty.
  ASSERT_FALSE(sound->soundInfos.empty());  // the shipped sound table
  sound->Play("Click_Sound", false);
  sound->Play("phase_1", true);
  EXPECT_EQ(sound->playingAudioSources().size(), 1u);
  EXPECT_EQ(sound->loopingAudioSources().size(), 1u);
  // Switching off stops what plays, but with nowhere to store the switch the next play still sounds.
  sound->SetSoundTypeOnOff(SoundManager::SoundType::Music, false);
  EXPECT_TRUE(sound->loopingAudioSources().empty());
  sound->Play("phase_1", true);
  EXPECT_EQ(sound->loopingAudioSources().size(), 1u);
}

}  // namespace
