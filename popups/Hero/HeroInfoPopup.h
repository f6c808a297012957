#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "popups/Hero/HeroInfoItemView.h"

// The hero collection: the battle hero's panel, one row per owned hero, and the draw of a new hero for Essence.
// Rows come from the object pool, are added as heroes are, and stay for the popup's life.
class HeroInfoPopup : public engine::Controller {
 public:
  static constexpr int HeroDrawPrice = 300;  // Essence

  // HeroPanel (a canvas group with HeroIcon, HeroName, HeroStat), HeroList (a scroll view whose content holds the
  // rows), RandomHeroButton, and the close controls.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Image> heroIcon;
  engine::Handle<engine::Text> heroName;
  engine::Handle<engine::Text> heroStat;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::Button> randomHeroButton;

  void ReloadUI();
  // Tests the owned count and the balance again: a stale button never draws.
  void RandomNewHero();
  const std::vector<engine::Handle<HeroInfoItemView>>& Rows() const { return _heroInfoItemViews; }

 protected:
  void OnCreated() override;
  void OnShow() override;
  void OnHide() override;
  bool WantsUpdate() const override { return false; }

 private:
  engine::Task<void> ReloadBattleHero();
  engine::Task<void> ReloadRows();
  static bool CanDraw();

  std::vector<engine::Handle<HeroInfoItemView>> _heroInfoItemViews;
  int _heroId = 0;
};
