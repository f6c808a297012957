#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/Data/GameEnums.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Math.h"

namespace engine {
class SkeletonAnimation;
}

// Shared helpers of every screen and rule: short balance text, dungeon numbering, probability rolls, colours.
struct GlobalFunction {
  static const std::map<std::int64_t, std::string>& ShortedMap();

  // Numbers below 9999 keep their own text; larger ones are divided by the largest of 1e12/1e9/1e6/1000 not above
  // them and shown "0.##" with T/B/M/K, so 9999 reads 10K and 999999 reads 1000K.
  template <class T>
  static std::string ShortFormat(T number) {
    double v = static_cast<double>(number);
    if (v < 9999) return FormatArg(number).ToString();
    return ShortFormatLarge(v);
  }

  // (chapter, stage) of a dungeon level; ten stages make a chapter.
  static std::pair<int, int> ProcessNumber(int input);
  // Below 10: rounded half to even to 3 decimals, "F3"; otherwise to 2 decimals, "F2".
  static std::string FormatRate(float rate);
  static bool RandomProbability(float probability);

  static engine::Color GetColorByRarity(Rarity rarity);
  static engine::Color GetGreenColor();
  static engine::Color GetGreyColor();

  // Plays on the track unless that animation is already the current one (then neither restarts nor rescales).
  static void PlaySkeletonAnimation(engine::SkeletonAnimation* skeletonAnimation, const std::string& animationName,
                                    float timeScale, bool loop, int trackIndex);
  // Speed-up that fits the animation into `timeControlByAttackSpeed` seconds, never below 1; 1 for an unknown name.
  static float AnimTimeScale(engine::SkeletonAnimation* skeletonAnimation, const std::string& animName,
                             float timeControlByAttackSpeed, bool forceScale);

 private:
  static std::string ShortFormatLarge(double v);
};
