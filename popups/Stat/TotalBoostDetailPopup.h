#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "home/Boost/BoostGroup.h"

// The player's total stat boosts by source, opened with the sources to include: the all-sources block always, the
// included one, and for equipment the hero equipment block as well.
class TotalBoostDetailPopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  std::vector<engine::Handle<BoostGroup>> groups;

  void Show(GroupBoostInclude include);

 protected:
  void OnSet(const engine::SceneData& data) override;
  bool WantsUpdate() const override { return false; }
};
