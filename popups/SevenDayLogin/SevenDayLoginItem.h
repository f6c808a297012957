#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/SevenDayLogin/DayCountdown.h"
#include "rules/GameData/SevenDayLoginConfig.h"

class SevenDayLoginPopup;

// One day of the seven-day calendar: its reward and a claim button that is open on the due day only. Tomorrow's
// row counts down to midnight once today's reward is taken.
class SevenDayLoginItem : public engine::Component {
 public:
  // The row `name` under parent: TxtDay, TxtQuantity, ImgRewards, ImgIcon and BtClaim (its image and TxtBtClaim).
  static SevenDayLoginItem* Build(engine::Transform* parent, const std::string& name);

  engine::Handle<engine::Text> txtDay;
  engine::Handle<engine::Text> txtQuantity;
  engine::Handle<engine::Text> txtBtClaim;
  engine::Handle<engine::Image> imgRewards;
  engine::Handle<engine::Image> imgIcon;
  engine::Handle<engine::Image> imgButton;
  engine::Handle<engine::Button> btClaim;

  SevenDayLoginItem();
  void Init(const SevenDayLoginRewardData& data, int curDay, bool todayReceived, SevenDayLoginPopup* popup);
  void LoadButton(bool todayReceived);
  void BtClaimClick();
  bool CanReceived() const { return canReceived; }
  bool IsLocked() const { return isLocked; }
  bool IsCounting() const { return countdown.IsCounting(); }

 protected:
  void Start() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void Grant();

  SevenDayLoginRewardData data;
  engine::Handle<SevenDayLoginPopup> popup;
  int curDay = 0;
  bool canReceived = false;
  bool isLocked = false;
  bool isTomorrow = false;  // the row counting down to midnight
  DayCountdown countdown;
};
