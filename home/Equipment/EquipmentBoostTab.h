#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "rules/Stat/StatDictionary.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

// A page of the equipment total-boost popup: the summed bonuses of one kind, one line per stat, or a note when
// there is none.
class EquipmentBoostTab : public engine::Component, public IUITabContentDelegate {
 public:
  engine::Handle<engine::Text> statInfo;
  engine::Handle<engine::GameObject> notifyObject;

  void ReloadUI();
  const StatDictionary& BonusStats() const { return _bonusStats; }

 protected:
  virtual StatDictionary Bonuses() const = 0;
  virtual std::string Line(StatType stat, float value) const = 0;
  bool WantsUpdate() const override { return false; }

 private:
  StatDictionary _bonusStats;
};

// The hero options of the items the battle hero wears, as factors.
class HeroBoostTab : public EquipmentBoostTab {
 protected:
  StatDictionary Bonuses() const override;
  std::string Line(StatType stat, float value) const override;
};

// The passive options of every owned item, as percentages.
class PassiveBoostTab : public EquipmentBoostTab {
 protected:
  StatDictionary Bonuses() const override;
  std::string Line(StatType stat, float value) const override;
};
