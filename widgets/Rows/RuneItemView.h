#pragma once
#include "core/Data/RuneData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A rune card: a reward card after a draw, or an info card with the rune's level progress.
class RuneItemView : public engine::Component {
 public:
  // Fills root with a card: background, icon, levelText, progressObject (numberFragment, fillAmountLevel),
  // upgradeNotify and newTagObj.
  static RuneItemView* Build(engine::GameObject& root);

  engine::Handle<engine::Image> background;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Text> numberFragment;
  engine::Handle<engine::GameObject> progressObject;
  engine::Handle<engine::GameObject> upgradeNotify;
  engine::Handle<engine::GameObject> newTagObj;
  engine::Handle<engine::Image> fillAmountLevel;

  // The reward card: icon and background, and for an owned rune its new tag and level; no progress.
  void SetData(int runeKey);
  // The info card of an owned rune: level, fragment progress and upgrade mark, icon and background.
  void SetDataInfo(int runeKey, const RuneData& rune);

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  void SetLevel(int level);
  void SetPictures(int runeKey);
};
