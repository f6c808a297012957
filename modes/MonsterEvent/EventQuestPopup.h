#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "popups/FlashSale/OfferCountdown.h"

// The monster event's hub: the event quests with their progress, the time left, the event age's icon, and the way
// into the event's home screen (from the main home screen) or back out of it (from inside the event).
class EventQuestPopup : public engine::Controller {
 public:
  static constexpr const char* END_TEXT = "00H 00M";

  // See EventQuestPopup.cpp for the names.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::ScrollRect> scrollRect;
  std::shared_ptr<const engine::ObjectTemplate> itemView;  // the row template
  engine::Handle<engine::Button> enterButton;
  engine::Handle<engine::Button> exitButton;
  engine::Handle<engine::Text> eventProgress;
  engine::Handle<engine::Text> eventDuration;
  engine::Handle<engine::Image> popUpIcon;

  void ReloadUI();
  void ReloadTimerUI();
  void EnterMonsterEvent();
  void ExitMonsterEvent();
  void ClosePopup();
  bool IsCounting() const { return countdown.IsCounting(); }

 protected:
  void OnCreated() override;
  void OnShow() override;
  void OnHide() override;
  bool WantsUpdate() const override { return false; }

 private:
  void SetListeners(bool add);
  void ShowTime(std::int64_t seconds);
  void ShowEnd();
  void ReloadQuestRows();
  // The icon of the event age, shown once it is loaded.
  void ReloadAgeIcon();
  engine::Task<void> LoadAgeIcon(std::string assetKey);
  engine::Task<void> ExitAfterClose();

  // The format of the time left, as the language was when the hub was made.
  std::string _localizeTextTimer;
  OfferCountdown countdown{[this](std::int64_t seconds) { ShowTime(seconds); }, [this] { ShowEnd(); }};
};
