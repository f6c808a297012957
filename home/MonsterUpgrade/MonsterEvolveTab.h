#pragma once
#include "engine/core/Transform.h"
#include "home/UpgradeTab/EvolvePage.h"

// The monster event's evolution page: the event army evolves to the next event age for that age's price; the last
// event age shows that the army is complete. Its info button lists the event ages.
class MonsterEvolveTab : public EvolvePage {
 public:
  static constexpr float MaxLevelFontSize = 70;
  static constexpr float PriceFontSize = 50;

  MonsterEvolveTab();
  // The page under pages, with the shared widgets only.
  static MonsterEvolveTab* Build(engine::Transform* pages);

  void ReloadUI() override;
  void EvolveOnClick() override;

 private:
  void ShowMaxView();
  void ShowEvolveView();
};
