#pragma once
#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A dungeon's card on the dungeon page: the entries left (daily keys, else free ad entries) and the button to the
// dungeon's entry popup, which decides what can be done.
class DungeonCardView : public engine::Component {
 public:
  engine::Handle<engine::Button> enterButton;
  engine::Handle<engine::Text> requiredResText;

  void ReloadUI();
  void OnEnterClick();

 protected:
  // The card's row of the dungeon table (by position), the sprite index of its key and its entry popup.
  DungeonCardView(std::size_t dungeonRow, int keySprite, std::string_view entryPopup)
      : dungeonRow(dungeonRow), keySprite(keySprite), entryPopup(entryPopup) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::size_t dungeonRow;
  int keySprite;
  std::string_view entryPopup;
};
