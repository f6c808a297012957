#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "widgets/Rows/RuneItemView.h"

// One owned rune: its card, name, rarity, description and option values, with the gain of the next level while
// it can level up. Levelling up is free once the rune holds enough fragments. Opened with a RuneInfoData; without
// data it shows the previous rune again.
class RuneInfoPopup : public engine::Controller {
 public:
  // Card (the rune card), RuneName, RarityName, Description, StatInfo, UpgradeButton, and the close controls.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<RuneItemView> runeItemView;
  engine::Handle<engine::Text> runeName;
  engine::Handle<engine::Text> rarityName;
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Text> statInfo;
  engine::Handle<engine::Button> upgradeButton;

  void ReloadUI();
  // Tests again that the rune can level up: a stale button never takes a rune past its option table.
  void UpgradeRune();
  int RuneId() const { return _runeId; }

 protected:
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  bool WantsUpdate() const override { return false; }

 private:
  int _runeId = 0;
  std::function<void()> _upgradeAction;
};
