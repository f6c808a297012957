#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "popups/Store/GameSpeedPackSlot.h"
#include "popups/Store/MonsterEventPackSlot.h"
#include "popups/Store/ResourcePackSlot.h"
#include "popups/Store/SkipAdsPack.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

// Page 4 of the home screen: the store's pack slots, each shown only while its pack is on offer. While shown the
// page reloads on store changes, the day change and the device's return.
class StoreTab : public engine::Component, public IUITabContentDelegate {
 public:
  // The page under parent: HeroPack, GameSpeedPack, SkipAdsPack, SmallMonsterEventPack, BigMonsterEventPack and
  // ResourcePacks with one ResourcePack<i> slot per resource pack of the shop table.
  static StoreTab* Build(engine::Transform* parent);

  engine::Handle<engine::Transform> resourcePacKGroup;
  engine::Handle<HeroPackSlot> heroPack;
  engine::Handle<SmallMonsterEventPackSlot> smallMonsterEventPack;
  engine::Handle<BigMonsterEventPackSlot> bigMonsterEventPack;
  engine::Handle<GameSpeedPackSlot> gameSpeedPack;
  engine::Handle<SkipAdsPack> gameSkipAdsPack;
  std::vector<engine::Handle<ResourcePackSlot>> resourcePackSlots;

  void ReloadUI();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  template <class Apply>
  void ForEachListener(Apply apply);
  void ReloadSpeedPack();
  void ReloadMonsterEventPacks();

  std::vector<int> _listId;
};
