#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/Data/GameEnums.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class RectTransform;
class ScrollRect;
class SkeletonAnimation;
class SkeletonGraphic;
class Transform;
}  // namespace engine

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

  // Plays the animation, also when it already plays.
  static void PlaySkeletonAnimation(engine::SkeletonGraphic* skeletonGraphic, const std::string& animationName,
                                    float timeScale, bool loop, int trackIndex);

  // A copy of the template under parent at the local position, active.
  static engine::GameObject* AddChild(engine::Transform* parent, const engine::ObjectTemplate& prefab,
                                      engine::Vector3 pos = {});
  // Every direct child, collected first; at once when immediate, else at the end of the frame.
  static void DestroyAllChild(engine::Transform* parent, bool immediate);

  // The normalized position that brings the point (in the content's local space, from its lower-left corner)
  // to the middle of the viewport, per scrolling axis whose content is larger than the viewport.
  static engine::Vector2 CalculateFocusedScrollPosition(engine::ScrollRect* scrollView, engine::Vector2 focusPoint);
  static engine::Vector2 CalculateFocusedScrollPosition(engine::ScrollRect* scrollView, engine::RectTransform* item);
  static void FocusOnItem(engine::ScrollRect* scrollView, engine::RectTransform* item);
  static void FocusAtPoint(engine::ScrollRect* scrollView, engine::Vector2 point);
  // The content back at its anchored zero and the scroll view disabled.
  static void ResetScrollView(engine::ScrollRect* scrollView);

  // Plays on the track unless that animation is already the current one (then neither restarts nor rescales).
  static void PlaySkeletonAnimation(engine::SkeletonAnimation* skeletonAnimation, const std::string& animationName,
                                    float timeScale, bool loop, int trackIndex);
  // Speed-up that fits the animation into `timeControlByAttackSpeed` seconds, never below 1; 1 for an unknown name.
  static float AnimTimeScale(engine::SkeletonAnimation* skeletonAnimation, const std::string& animName,
                             float timeControlByAttackSpeed, bool forceScale);

 private:
  static std::string ShortFormatLarge(double v);
};
