#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One node of the talent tree: its icon, box, name and current bonus, and the upgrade that spends one talent token
// per level. Opened with the node id (an int); without data it shows the previous node again.
class UpgradeTalentNodePopup : public engine::Controller {
 public:
  // NodeBg, NodeIcon, NodeName, NodeDescription, UpgradeButton, MaxImage, and the close controls.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Image> nodeBg;
  engine::Handle<engine::Image> nodeIcon;
  engine::Handle<engine::Text> nodeName;
  engine::Handle<engine::Text> nodeDescription;
  engine::Handle<engine::Button> upgradeButton;
  engine::Handle<engine::GameObject> maxImage;
  std::string grayMaterial;

  void ReloadUI();
  // Tests again that the node is unlocked below its maximum and a token is there, and pays only for a level gained.
  void OnClickUpgrade();
  int NodeId() const { return _nodeId; }

 protected:
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  bool WantsUpdate() const override { return false; }

 private:
  int _nodeId = 0;
};
