#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "modes/Dungeon/DungeonBossView.h"
#include "modes/Dungeon/DungeonLegendView.h"
#include "modes/Dungeon/DungeonZombieView.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

// Page 0 of the home screen: the three dungeon cards. The dungeons' free ad entries are set up when the page is
// created, so every card has its count.
class DungeonTab : public engine::Component, public IUITabContentDelegate {
 public:
  // The page and its cards under parent: ZombieCard, LegendCard, BossCard, each with EnterButton and
  // RequiredResText; LegendCard and BossCard also with a Lock (a button with its Text) over the whole card until
  // their dungeon's timeline.
  static DungeonTab* Build(engine::Transform* parent);

  engine::Handle<DungeonZombieView> zombieView;
  engine::Handle<DungeonLegendView> legendView;
  engine::Handle<DungeonBossView> bossView;

  // The page's title; the dungeon red dot goes off while the page is open.
  void ReloadUI();

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }
};
