#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One owned hero in the hero list: its icon and, unless it is free, its status ("in battle", "on a mission"). A tap
// opens the hero's engagement popup.
class HeroInfoItemView : public engine::Component {
 public:
  static constexpr std::string_view PoolKey = "HeroInfoItemView";

  // The row's parts: HeroIcon, HeroStatusIcon with its HeroStatusText, and the row's own button on its root.
  static void Build(engine::GameObject& root);
  // Registers the row template under PoolKey unless one is there already.
  static void RegisterTemplate();

  engine::Handle<engine::Image> heroIcon;
  engine::Handle<engine::Image> heroStatusIcon;  // optional
  engine::Handle<engine::Text> heroStatusText;
  engine::Handle<engine::Button> heroEngagementButton;

  engine::Task<void> SetData(int heroId);
  void OpenHeroEngagementPopup();
  int HeroId() const { return _heroId; }

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  int _heroId = 0;
};
