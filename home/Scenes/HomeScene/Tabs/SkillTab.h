#pragma once
#include "core/Data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "engine/tasks/Task.h"
#include "home/UI/TabController/IUITabContentDelegate.h"
#include "rules/GameData/ConfigDataManager.h"

// The skill page of the gacha page.
class SkillTab : public engine::Component, public IUITabContentDelegate {
 public:
  // The level rows of each skill, loaded once per skill type; the first rows stored for a type stay.
  engine::OrderedMap<SkillType, ConfigDataManager::Table<SkillRows>> _skillConfigItemsDictionary;

  // Fills the rows of every skill type, in the order of the type's values.
  engine::Task<void> InitSkillItemsConfig();
  void ReloadUI() {}

 protected:
  bool WantsUpdate() const override { return false; }
};
