#pragma once
#include <memory>
#include <vector>

#include "core/Data/ResourceData.h"
#include "core/Data/UserInfo.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/Rune/RuneSlot.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

// The rune sub-page of the gacha page: every owned rune, highest rarity first, the rune draw level with its
// progress, the single and ten-fold draws for gems, and the ways to the total boost and the draw rates. The draw
// buttons are never greyed: a draw without the gems switches to the store with a toast instead.
class RuneTab : public engine::Component, public IUITabContentDelegate {
 public:
  // The page under parent, inactive: Runes (the cells), SmallGachaButton with SmallGachaText, BigGachaButton with
  // BigGachaText, RuneLevel with RuneLevelFill, RuneLevelProgress and RuneLevelText, RuneRateButton,
  // TotalBoostButton, NoRuneNotify.
  static RuneTab* Create(engine::Transform* parent);

  std::shared_ptr<const engine::ObjectTemplate> runeSlotTemplate;
  engine::Handle<engine::Transform> scrollContainer;
  std::vector<engine::Handle<RuneSlot>> runeSlots;
  engine::Handle<engine::Button> smallGachaButton;
  engine::Handle<engine::Text> smallGachaText;
  engine::Handle<engine::Button> bigGachaButton;
  engine::Handle<engine::Text> bigGachaText;
  engine::Handle<engine::Image> runeLevelFill;
  engine::Handle<engine::Text> runeLevelProgress;
  engine::Handle<engine::Text> runeLevelText;
  engine::Handle<engine::Button> runeRateButton;
  engine::Handle<engine::Button> totalBoostButton;
  engine::Handle<engine::GameObject> noRuneNotify;

  void ReloadUI();
  // The cell at index, made from the template (and kept) when there is none yet.
  RuneSlot* GetSlot(std::size_t index);
  void SmallGachaClick();
  void BigGachaClick();
  void TotalBoostClick();
  void GachaRateClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  using GachaFunction = void (UserInfo::*)(const UserInfo::RewardIdsCallback&);
  void ReloadDrawLevel();
  // Tracks the spend, draws, and reveals the runes; the page reloads when the reveal closes.
  void Draw(const ResourceData& price, const char* sourceId, GachaFunction gacha);
  static void ShowNotEnoughGem();
};
