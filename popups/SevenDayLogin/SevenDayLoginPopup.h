#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "popups/SevenDayLogin/SevenDayLoginItem.h"

// The seven-day login calendar: one row per day of the table, the due day claimable once per calendar day.
class SevenDayLoginPopup : public engine::Controller {
 public:
  static constexpr int Days = 7;

  // The rows Day1 to Day7 (see SevenDayLoginItem.h) and CloseButton.
  static engine::Controller* Build(engine::GameObject& root);

  std::array<engine::Handle<SevenDayLoginItem>, Days> dayItems;

  void LoadData();
  // The back key's close, also run by the seventh claim.
  void Close() { OnKeyBack(); }

 protected:
  void OnShow() override;
  void OnHide() override;
  bool WantsUpdate() const override { return false; }
};
