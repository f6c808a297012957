#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One owned hero: takes it into battle, or out of it. A hero on a mission can be neither. Opened with the hero id;
// without data it shows the previous hero again.
class HeroEngagementPopup : public engine::Controller {
 public:
  // HeroIcon, HeroName, HeroStat, EquipHero, RemoveHero, and the close controls.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Image> heroIcon;
  engine::Handle<engine::Text> heroName;
  engine::Handle<engine::Text> heroStat;
  engine::Handle<engine::Button> equipHero;
  engine::Handle<engine::Button> removeHero;

  engine::Task<void> ReloadUI();
  // Each tests the hero's status again, so a stale button never moves a hero off its mission.
  void OnClickEquipHero();
  void OnClickRemoveHero();
  int HeroId() const { return _heroId; }

 protected:
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  bool WantsUpdate() const override { return false; }

 private:
  void AfterChange();

  int _heroId = 0;
};
