#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/GameData/TalentDataConfig.h"
#include "rules/Talent/TalentLineData.h"

// One node of the talent tree: its box by status, its icon (grey while locked), its level, and the connector lines
// to its prerequisites below, bright once a prerequisite is at its maximum. Drawing it unlocks a locked node one of
// whose prerequisites is at its maximum. A tap opens the node's upgrade popup.
class TalentNodeItemView : public engine::Component {
 public:
  static constexpr const char* ResourcePath = "Prefabs/Talent/TalentNodeItemView";
  // The node under its built-in path: NodeBg, NodeIcon, UpgradeNodeButton, LevelText, and the connector lines
  // LeftLine, MiddleLine, RightLine.
  static void Build(engine::GameObject& root);

  engine::Handle<engine::Image> nodeBg;
  engine::Handle<engine::Image> nodeIcon;
  engine::Handle<engine::Button> upgradeNodeButton;
  std::array<engine::Handle<engine::Image>, 3> talentLines;  // left, middle, right
  engine::Handle<engine::Text> levelText;

  // The first call also loads the icon, chooses the connector lines and wires the button; the node's place stays
  // as that call gave it.
  void SetData(const TalentDataItemConfig& talentDataItemConfig, const TalentLineData& talentLineData);
  int NodeId() const { return _talentDataItemConfig.nodeId; }
  // The shown connector lines, in the order of the node's prerequisites.
  const std::vector<engine::Handle<engine::Image>>& ActiveLines() const { return _activeLines; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  void SetUpLines();
  void AutoUnlock();
  void Redraw();
  void OnClickUpgradeNode();

  TalentDataItemConfig _talentDataItemConfig;
  TalentLineData _talentLineData;
  bool _isInit = false;
  std::string _grayMaterial;
  std::vector<engine::Handle<engine::Image>> _activeLines;
};
