#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "home/Boost/GroupBoostInclude.h"
#include "rules/Stat/StatDictionary.h"

// One block of the boost detail list: the bonuses of one source, one stat per line, sorted by stat; the block
// hides itself when its source gives nothing.
class BoostGroup : public engine::Component {
 public:
  GroupBoostInclude group = GroupBoostInclude::None;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> statText;

  void Show();
  // The lines of a bonus table: additive stats above 0 as " +5.00%", Hp and Damage and factors above 1 as
  // " x1.20"; stats the list never shows are left out.
  static std::string Lines(const StatDictionary& bonuses);
  // The source's table; for None, Damage and Hp are there at their neutral value when no source raises them.
  static StatDictionary Bonuses(GroupBoostInclude group);

 protected:
  bool WantsUpdate() const override { return false; }
};
