#pragma once
#include <string_view>

#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"

// A suggestion after repeated campaign losses: two ways to get stronger, the upgrade page and the gacha page.
class StuckSuggest : public engine::Controller {
 public:
  engine::Button* buttonGoGacha = nullptr;
  engine::Button* buttonGoUpgrade = nullptr;

 protected:
  void OnCreated() override;
  bool WantsUpdate() const override { return false; }

 private:
  void CloseAndPost(std::string_view subject);
};
