#pragma once
#include <memory>

#include "core/Data/RuneData.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One owned rune in the rune page's grid: card, level, fragment progress with its level-up mark, and the new tag,
// which follows the owned record while the cell is shown. A tap opens the rune's info popup, whose level-ups redraw
// the cell.
class RuneSlot : public engine::Component {
 public:
  // The cell as a template: Background, Icon, LevelText, NumberFragment, FillamountLevelup, UpgradeNotify, NewTag,
  // and the cell's own button on its root.
  static std::shared_ptr<const engine::ObjectTemplate> Template();

  engine::Handle<engine::Image> background;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Text> numberFragment;
  engine::Handle<engine::Image> fillamountLevelup;
  engine::Handle<engine::Button> buttonClick;
  engine::Handle<engine::GameObject> newTagObj;
  engine::Handle<engine::GameObject> upgradeNotify;

  // Shows the cell.
  void SetData(int runeKey, const RuneData& runeValue);
  void SetNewTag();
  void RuneOnClick();
  int RuneId() const { return _runeId; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  int _runeId = 0;
};
