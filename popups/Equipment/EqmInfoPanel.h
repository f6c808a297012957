#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "home/Equipment/EqmInfoItemView.h"

// What both equipment popups show of one item: its card, its name, its rarity in the rarity's colour, the options
// it gives the hero wearing it, and the passive options at its level (with the next level's gain while it can level
// up).
struct EqmInfoPanel {
  engine::Handle<EqmInfoItemView> view;
  engine::Handle<engine::Text> name;
  engine::Handle<engine::Text> rarity;
  engine::Handle<engine::Text> heroStat;
  engine::Handle<engine::Text> passiveStat;

  // Under parent: ActiveEqmView (an item card), ActiveEqmName, ActiveEqmRarity, ActiveEqmHeroStat,
  // ActiveEqmPassiveStat.
  static EqmInfoPanel Build(engine::Transform* parent);
  // The texts of the item (the card is the caller's: it is filled for a slot).
  void ShowTexts(int eqmId) const;
  // The empty slot: "empty_text" as the name, nothing else.
  void ShowEmpty() const;
};
