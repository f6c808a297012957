#pragma once
#include <vector>

#include "core/Data/ResourceData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/UpgradeTab/EvolvePage.h"

// The evolution page of the upgrade tab: evolve to the next age for its price, travel to the next timeline from the
// last age, or see that more is coming. Evolving from timeline 3 on and travelling from timeline 2 on pay a small
// reward.
class EvolutionTab : public EvolvePage {
 public:
  static constexpr int ComingSoonAge = 4;  // ages past the fourth are not offered yet

  engine::Handle<engine::Button> comingButton;
  engine::Handle<engine::GameObject> nextStateIconComing;
  engine::Handle<engine::Text> timeLineText;
  engine::Handle<engine::Text> skillRewardText;

  EvolutionTab();
  // The page under pages, with the shared widgets and NextStateIconComing, ComingButton, TimeLineText and
  // SkillRewardText.
  static EvolutionTab* Build(engine::Transform* pages);

  void ReloadUI() override;
  void EvolveOnClick() override;
  const std::vector<ResourceData>& RewardData() const { return _rewardData; }

 protected:
  // The next age of the coming-soon view stays hidden once its sprite is set.
  bool ShowsLoadedIcon(bool isCurrent) const override;

 private:
  // The reward of the next step, a new list each time.
  static std::vector<ResourceData> GetResourceData();
  void ShowTravelView();
  void ShowEvolveView();
  void Travel();
  void Evolve();

  std::vector<ResourceData> _rewardData;
};
