#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "home/Talent/TalentGroupItemView.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

// The talent sub-page of the gacha page: the talent tree, a row per tree row with the first row at the bottom,
// and the ways to the reset and total-boost popups. It is made when first shown: a player without talents gets the
// first node then, and the rows are made once. It redraws on "UpdateTalentUI" for as long as it exists.
class TalentTab : public engine::Component, public IUITabContentDelegate {
 public:
  // The page, inactive, under parent: ScrollRect with its Content (the rows, named Group<index>; a node's button is
  // TalentNode<id>), TalentResetButton and TalentTotalBoostButton (the hero page has a TotalBoostButton of its own).
  // Registers the built-in rows and nodes of the tree when missing.
  static TalentTab* Build(engine::Transform* parent);

  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::Button> resetButton;
  engine::Handle<engine::Button> totalBoostButton;

  // Redraws the tree (without waiting for it) and clears the talent red dot.
  void ReloadUI();
  // The title, every row from the top, then, a frame later, the row of the node learnt last centred.
  engine::Task<void> LoadTalentTreeUI();
  // The row views from the top of the page.
  const std::vector<engine::Handle<TalentGroupItemView>>& GroupViews() const { return _talentGroupItemViews; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::vector<engine::Handle<TalentGroupItemView>> _talentGroupItemViews;
};
