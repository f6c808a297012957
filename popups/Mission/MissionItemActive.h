#pragma once
#include <string>
#include <vector>

#include "core/Data/ResourceData.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/FlashSale/OfferCountdown.h"
#include "popups/Mission/MissionHeroCells.h"
#include "popups/Mission/MissionItemData.h"

// A board row of a started or finished mission: its heroes, the time left (skippable for gems) and, once the time
// is up, the result rolled once: collect a success, dismiss a failure.
class MissionItemActive : public engine::Component {
 public:
  // The row `name` under parent: MissionName, DifficultText, RewardText, TimeText, StatusText, SuccessChanceText,
  // Background, HeroesAssignedContainer and the buttons OpenButton, SkipButton (SkipText under it), CollectButton,
  // DismissButton and ShowInfoButton.
  static MissionItemActive* Build(engine::Transform* parent, const std::string& name);

  engine::Handle<engine::Text> missionName;
  engine::Handle<engine::Text> difficultText;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::Text> timeText;
  engine::Handle<engine::Text> statusText;
  engine::Handle<engine::Text> skipText;
  engine::Handle<engine::Text> successChanceText;
  engine::Handle<engine::Button> openButton;
  engine::Handle<engine::Button> skipButton;
  engine::Handle<engine::Button> collectButton;
  engine::Handle<engine::Button> dismissButton;
  engine::Handle<engine::Button> showInfoButton;
  engine::Handle<engine::Image> background;
  engine::Sprite activeSprite{"mission_bg_active"};
  engine::Sprite collectSprite{"mission_bg_collect"};
  engine::Sprite dismissSprite{"mission_bg_dismiss"};
  engine::Handle<engine::Transform> heroesAssignedContainer;

  MissionItemActive();
  void Init(int slotIndex, const MissionInfo& missionInfo, int nameId);
  void OnSkipButton();
  void OnCollectButton();
  void OnDismissButton();
  void OnShowInfoButton();
  void OnOpenButton();
  // Ends a running mission with its one success roll; a mission already ended keeps its result.
  void UpdateMissionStatus();
  const MissionItemData& Data() const { return data; }
  const ResourceData& SkipResourceData() const { return skipResourceData; }
  bool IsCounting() const { return countdown.IsCounting(); }
  const MissionHeroCells& HeroCells() const { return heroCells; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void ShowButtons(MissionStatus status);
  void ShowResult(MissionStatus status);
  void SetTimeText();
  void Claim();

  MissionItemData data;
  ResourceData skipResourceData;
  int remainHours = 0;
  bool canUpdateTime = false;
  OfferCountdown countdown;
  MissionHeroCells heroCells;
};
