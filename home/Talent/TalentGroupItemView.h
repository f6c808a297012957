#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutGroup.h"
#include "home/Talent/TalentNodeItemView.h"
#include "rules/GameData/TalentDataConfig.h"

// One row of the talent tree: a node view per node of the row, made on the first draw and kept.
class TalentGroupItemView : public engine::Component {
 public:
  static constexpr const char* ResourcePath = "Prefabs/Talent/TalentGroupItemView";
  // The row under its built-in path: a horizontal layout the node views are made under.
  static void Build(engine::GameObject& root);

  engine::Handle<engine::HorizontalLayoutGroup> horizontalLayoutGroup;

  // Draws the row; the first call builds it, and the row keeps the node count of that call.
  void SetData(int groupIndex, const std::vector<TalentDataItemConfig>& talentNodeItemsConfig);
  void ReloadUI();
  int GroupIndex() const { return _groupIndex; }
  // The node views in drawing order: view i draws node i of the row.
  const std::vector<engine::Handle<TalentNodeItemView>>& NodeViews() const { return _talentNodeItemViews; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  void BuildRow();

  std::vector<TalentDataItemConfig> _talentNodeItemsConfig;
  std::vector<engine::Handle<TalentNodeItemView>> _talentNodeItemViews;
  int _groupIndex = 0;
  int _currentNodeCount = 0;
  int _preNodeCount = 0;
  bool _isInit = false;
};
