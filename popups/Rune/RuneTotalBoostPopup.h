#pragma once
#include <functional>

#include "core/Scenes/PopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "rules/Stat/StatDictionary.h"

// The combined bonus of every owned rune at its level, one line per stat, or a note when there is none.
class RuneTotalBoostPopup : public ShowablePopup {
 public:
  // The popup, inactive, under parent: StatInfo, NotifyObject, CloseButton.
  static RuneTotalBoostPopup* Build(engine::Transform* parent);

  engine::Handle<engine::Text> statInfo;
  engine::Handle<engine::GameObject> notifyObject;
  StatDictionary bonusStats;

  void ShowPopup(std::function<void()> onActive, std::function<void()> onClose) override;
  void LoadPopup() override;
};
