#pragma once
#include <memory>

#include "core/Data/GameEnums.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/Equipment/EquipmentEngageData.h"

// An equipment card: in the inventory with its level, fragment progress and "equipped" mark, or after a draw as a
// reward card with its new tag. The status icon and the button are optional.
class EqmInfoItemView : public engine::Component {
 public:
  engine::Handle<engine::Image> eqmBg;
  engine::Handle<engine::Image> eqmIcon;
  engine::Handle<engine::Image> eqmStatusIcon;
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::GameObject> progressObject;
  engine::Handle<engine::Image> fillAmountLevel;
  engine::Handle<engine::Text> numberFragment;
  engine::Handle<engine::GameObject> upgradeNotify;
  engine::Handle<engine::GameObject> newTagObj;
  engine::Handle<engine::Button> buttonClick;

  static constexpr const char* PoolKey = "EqmInfoItemView";

  // The card as a template (key "EqmInfoItemView"): EqmBg, EqmIcon, EqmStatusIcon, LevelText, Progress with Fill
  // and NumberFragment, UpgradeNotify, NewTag, and the card's own button on its root.
  static std::shared_ptr<const engine::ObjectTemplate> Template();
  // The same card in the content store under PoolKey, for the object pool; registered once per engine.
  static void RegisterPoolTemplate();

  // The inventory card of an owned item, for a hero slot.
  engine::Task<void> SetInfoData(EquipmentEngageData data);
  // The reward card of a drawn item.
  engine::Task<void> SetRewardData(int eqmId);
  void OnClickEqmEngagementPopup();

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  static void Build(engine::GameObject& root);
  engine::Task<void> SetPictures(int eqmId);
  void SetLevel(int level);

  EqmSlotType _eqmSlotType = EqmSlotType::MainWeapon;
  int _eqmId = 0;
};
