#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Data/ResourceData.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/Dungeon/DungeonMode.h"

// What the three dungeon entry popups share: the selected stage with its arrows, the entries left (keys, else free
// ad entries), the entry into the battle and, where the dungeon has a skip talent, the auto-complete of a stage.
// Entering by key spends nothing (the battle spends the key on a win); entering by ad spends the ad entry when the ad
// pays, and only with no key left.
class DungeonModeInfoPopup : public engine::Controller {
 public:
  static constexpr const char* EntryAdPlacement = "dungeon_play";
  static constexpr const char* AdsFormat = "<size=180%><sprite index=3></size>   {0}/{1}";

  engine::Handle<engine::Button> previousButton;
  engine::Handle<engine::Button> nextButton;
  engine::Handle<engine::Button> enterButton;
  // Only in the dungeons with a skip talent.
  engine::Handle<engine::Button> autoCompleteButton;
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::Text> requiredText;

  // The selection back at the highest stage, then the popup rewritten.
  void ReloadUI();
  void UpdateAge(int delta);
  void OnEnterBattle();
  void OnAutoComplete();
  const ResourceData& resourceData() const { return _resourceData; }

 protected:
  explicit DungeonModeInfoPopup(const DungeonMode& mode) : _mode(mode) {}

  void OnCreated() override;
  // A reward record is the reward of a battle just won, already granted: it only flies in.
  void OnSet(const engine::SceneData& data) override;
  void OnShow() override { ReloadUI(); }
  bool WantsUpdate() const override { return false; }

  // Rewrites the popup for the selected stage.
  virtual void SetUIMode() = 0;
  // Whether the selected stage may be entered.
  virtual bool CanEnter() const { return true; }
  // Grants the selected stage's reward after an auto-complete was paid.
  virtual void ProcessReward() {}
  // How many icons a reward of that amount flies.
  virtual std::int64_t FlownIcons(std::int64_t value) const { return value; }

  // Enter or auto-complete, by the skip talent, the selected stage and the completion flag; the one shown is
  // interactable and blue when an entry is left, grey otherwise.
  void SetButtonStatus(bool skipTalentActive);
  // Sprite and interactable flag of a button by whether an entry is left.
  void SetAvailable(engine::Button& button) const;
  // The key format with the keys, else the ad format with the ad entries, else the key format with 0.
  std::string RequiredText(std::string_view keyFormat, std::string_view adsFormat = AdsFormat) const;
  void SetLevelText();
  void SetArrows();
  // The icons of a reward fly to its counter, which counts up from the balance before it; a reward of 0 or less
  // flies nothing.
  void FlyIn(const ResourceData& reward) const;
  bool HasEntry() const;
  const DungeonMode& mode() const { return _mode; }

 private:
  void EnterBattle(DungeonEntry entry);
  void OnEnterByAd();
  void OnAutoCompleteByAd();

  const DungeonMode& _mode;
  ResourceData _resourceData;
};
