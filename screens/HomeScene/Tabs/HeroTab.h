#pragma once
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "home/Equipment/EqmSlotItemView.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

// The hero sub-page of the gacha page: the battle hero's figure, its six equipment slots and the ways to the hero,
// total-boost and mission popups. It reloads on "UpdateHeroUI" for as long as it exists, shown or not.
class HeroTab : public engine::Component, public IUITabContentDelegate {
 public:
  // The page under parent: NoHeroButton, HeroInfoButton, TotalBoostButton, MissionButton, TotalBoostMiniUI (opening
  // the detail list with the equipment sources), Equipment with the slots
  // MainWeaponSlot, SubWeaponSlot, ArmorSlot, HelmetSlot, NecklaceSlot, RingSlot (each EqmBackground, EqmIcon,
  // NoEqmButton, ActiveEqmButton), and SpineHero with one figure per row of the hero table, in table order.
  static HeroTab* Build(engine::Transform* parent);

  engine::Handle<engine::Button> noHeroButton;
  engine::Handle<engine::Button> heroInfoButton;
  engine::Handle<engine::Button> totalBoostButton;
  engine::Handle<engine::Button> missionPopup;
  engine::Handle<engine::Transform> equipmentParent;
  std::vector<engine::Handle<EqmSlotItemView>> slotEquipmentViews;
  engine::Handle<engine::Transform> spineHeroParent;

  void ReloadUI();
  void ReloadHeroUI();
  void ReloadUISpineHero();
  void ReloadEqmUI();
  void OpenHeroInfoPopup();
  void OpenTotalBoostPopup();
  void OpenMissionPopup();
  // The figure of a hero, or null.
  engine::SkeletonGraphic* HeroGraphic(int heroId) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::vector<engine::Handle<engine::SkeletonGraphic>> _spineHeroList;
  engine::OrderedMap<int, engine::Handle<engine::SkeletonGraphic>> _spineHeroUI;
  int _battleHeroId = 0;
};
