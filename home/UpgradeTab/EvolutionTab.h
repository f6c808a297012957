#pragma once
#include <vector>

#include "core/Data/ResourceData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/UI/TabController/IUITabContentDelegate.h"

// The evolution page of the upgrade tab: evolve to the next age for its price, travel to the next timeline from the
// last age, or see that more is coming. Evolving from timeline 3 on and travelling from timeline 2 on pay a small
// reward.
class EvolutionTab : public engine::Component, public IUITabContentDelegate {
 public:
  static constexpr int ComingSoonAge = 4;  // ages past the fourth are not offered yet

  engine::Handle<engine::Image> currentStateIcon;
  engine::Handle<engine::Image> nextStateIcon;
  engine::Handle<engine::Text> currentStateName;
  engine::Handle<engine::Text> nextStateName;
  engine::Handle<engine::Button> evolveButton;
  engine::Handle<engine::Text> evolvePriceTag;
  engine::Handle<engine::Button> comingButton;
  engine::Handle<engine::GameObject> nextStateIconComing;
  engine::Handle<engine::Text> timeLineText;
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Text> skillRewardText;
  engine::Handle<engine::Button> stateInfoButton;

  void ReloadUI();
  void EvolveOnClick();
  void StateInfoOnClick();
  // Loads an age icon into the image and then shows it, unless it is the next age of the coming-soon view.
  engine::Task<void> SetIcon(int iconId, engine::Handle<engine::Image> image, bool isOn);
  const std::vector<ResourceData>& RewardData() const { return _rewardData; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  // The reward of the next step, a new list each time.
  static std::vector<ResourceData> GetResourceData();
  void ShowTravelView();
  void ShowEvolveView();
  void Travel();
  void Evolve();

  std::vector<ResourceData> _rewardData;
};
