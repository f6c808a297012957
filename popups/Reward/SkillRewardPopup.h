#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "home/Skill/SkillItemView.h"
#include "popups/Reward/RewardReveal.h"

// Reveals the skills of a draw, one row after another; its rows stay for the next reveal, so a draw shows at most
// as many skills as there are rows.
class SkillRewardPopup : public engine::Controller {
 public:
  static constexpr int Rows = 10;  // a ten-fold draw

  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Transform> container;
  std::vector<engine::Handle<SkillItemView>> skillItemViews;

  // Lists the rows under container in hierarchy order.
  void GetRef();
  void ReloadUI();
  const std::vector<int>& SkillIDs() const { return _skillIDs; }

 protected:
  void OnSet(const engine::SceneData& data) override;
  void OnShow() override;
  void OnHide() override { reveal.Stop(); }
  bool WantsUpdate() const override { return false; }

 private:
  std::vector<int> _skillIDs;
  RewardReveal reveal;
};
