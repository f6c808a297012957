#pragma once
#include <memory>
#include <string>
#include <vector>

#include "UnitWorld.h"
#include "battle/Skill/BaseSkillUI/SkillButton.h"
#include "battle/Skill/SkillAnimation/SpineSkillPresenter.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace unit_test {

// A unit row for fights that only skills and projectiles change: it neither walks nor strikes.
inline Json StillRow(int unitId, float hp, float damage) {
  Json row = UnitRow(unitId, hp, damage);
  row["moveSpeed"] = 0;
  row["atkRange"] = 0;
  row["meleeAtkRange"] = 0;
  return row;
}

// What a skill animation template does besides its presenter: starts the presenter's animation when enabled, and
// notes the frame of every hand-out.
class PlaySkillAnimationOnEnable : public engine::Component {
 public:
  SpineSkillPresenter* presenter = nullptr;
  std::vector<int>* takenAtFrames = nullptr;

 protected:
  void OnEnable() override {
    presenter->skeletonAnimation->animationState()->SetAnimation(0, presenter->spineAnimation, false);
    if (takenAtFrames) takenAtFrames->push_back(engine::Time::frameCount());
  }
  bool WantsUpdate() const override { return false; }
};

// The skill animation templates of the skills: "cast" lasts `length` seconds and reaches "impact" after `impactAt`.
inline void RegisterSkillAnimation(const std::string& key, float impactAt, float length,
                                   std::vector<int>* takenAtFrames = nullptr) {
  engine::ContentLoader::Current().RegisterTemplate(key, [=](engine::GameObject& root) {
    auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(std::make_shared<engine::SkeletonData>(
        std::vector<engine::SkeletonAnimationData>{{"cast", length, {{"impact", impactAt}}}}, key));
    auto* presenter = root.AddComponent<SpineSkillPresenter>();
    presenter->skeletonAnimation = skeleton;
    presenter->spineAnimation = "cast";
    presenter->eventStartDamaging = "impact";
    presenter->mainView = engine::GameObject::Create("MainView", root.transform());
    auto* play = root.AddComponent<PlaySkillAnimationOnEnable>();
    play->presenter = presenter;
    play->takenAtFrames = takenAtFrames;
  });
}

// A skill slot of a battle screen, built like its template: fields first, then the object comes alive.
inline SkillButton* MakeSkillButton(bool withAd) {
  engine::GameObject* slot = engine::GameObject::Create("SkillSlot");
  slot->SetActive(false);
  auto* button = slot->AddComponent<SkillButton>();
  button->skillButton = slot->AddComponent<engine::Button>();
  button->skillIcon = slot->AddComponent<engine::Image>();
  if (withAd) button->goAd = engine::GameObject::Create("Ad", slot->transform());
  slot->SetActive(true);
  return button;
}

}  // namespace unit_test
