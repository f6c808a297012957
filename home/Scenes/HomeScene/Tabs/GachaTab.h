#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "home/Skill/SkillTab.h"
#include "home/UI/TabController/IUITabContentDelegate.h"

// Page 3 of the home screen: runes, skills, talents and heroes.
class GachaTab : public engine::Component, public IUITabContentDelegate {
 public:
  engine::Handle<SkillTab> skillTab;

  void ReloadUI() {}

 protected:
  bool WantsUpdate() const override { return false; }
};
