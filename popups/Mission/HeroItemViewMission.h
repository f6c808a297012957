#pragma once
#include <functional>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A hero's cell in the mission popups and board rows: its icon, a selection mark, and for a hero already away on a
// mission a disabled cell saying so. Cells are pooled under Constants::MISSION_HERO_ITEM_KEY.
class HeroItemViewMission : public engine::Component {
 public:
  // Gets the hero id and whether the cell is now selected.
  using Action = std::function<void(int heroId, bool isSelected)>;

  // Registers the cell's template (HeroIcon, SelectedBackground, HeroStatusBackground with HeroStatusText) under
  // its pool key, once.
  static void RegisterTemplate();

  engine::Handle<engine::Image> heroIcon;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::GameObject> selectedBackground;
  engine::Handle<engine::GameObject> heroStatusBackground;
  engine::Handle<engine::Text> heroStatusText;

  void Init(int heroId, Action action, bool isHeroInAssignedContainer);
  int GetHeroId() const { return heroId; }
  bool IsSelected() const { return isSelected; }
  void ResetStatus();
  void OnClickButton();

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  engine::Task<void> LoadIcon(int id, engine::CancellationToken token);

  int heroId = 0;
  bool isSelected = false;
  bool isHeroInAssignedContainer = false;
  Action action;
  engine::CancellationSource iconLoad;
};
