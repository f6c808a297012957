#pragma once
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"

// Reveals a newly drawn hero with its animated figure; it can be closed by touch once the figure's entry has
// played. Opened with the hero id; without data it reveals the previous hero again.
class HeroRewardPopup : public engine::Controller {
 public:
  static constexpr std::string_view SPINE_HERO_PREFAB = "spine_ui_hero_{0}";

  // ParentTrans (where the figure stands) and the close controls, hidden until the entry has played.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Transform> parentTrans;

  engine::Task<void> ReloadUI();
  void OnCompleteAction();
  int RewardHeroId() const { return _rewardHeroId; }

 protected:
  void OnSet(const engine::SceneData& data) override;
  void OnShow() override;
  void OnHide() override;
  void OnKeyBack() override;
  bool WantsUpdate() const override { return false; }

 private:
  int _rewardHeroId = 0;
  std::string _heroPrefabString;
};
