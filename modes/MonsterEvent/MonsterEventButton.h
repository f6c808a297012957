#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/FlashSale/OfferCountdown.h"

// The battle page's way into the monster event: the time left in the event, counted down once a second, and the
// hub on a tap. When the count reaches 0 the button hides and the event's packs, record and quests start over.
class MonsterEventButton : public engine::Component {
 public:
  // The button "MonsterEventButton" under `parent`, with its MonsterTimeText label.
  static MonsterEventButton* Build(engine::Transform* parent);

  engine::Handle<engine::Button> monsterButton;
  engine::Handle<engine::Text> monsterTimeText;

  // Re-reads the seconds left into the countdown while the event runs.
  void ReloadButton();
  void OnMonsterEventClick();
  bool IsCounting() const { return countdown.IsCounting(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void ShowTime(std::int64_t seconds);
  // The event is over: the button hides and the event's packs, record and quests start over.
  void EndEvent();

  OfferCountdown countdown{[this](std::int64_t seconds) { ShowTime(seconds); }, [this] { EndEvent(); }};
};
