#pragma once
#include "popups/Timeline/StateInfoPopup.h"

// The ages of the monster event, scrolled to the event record's age.
class MonsterStateInfoPopup : public StateInfoPopup {
 public:
  static engine::Controller* Build(engine::GameObject& root);

 protected:
  std::vector<const AgeData*> Ages() const override;
  int CurrentAgeIndex() const override;
  int BaseOffset() const override { return 865; }
};
