#pragma once
#include "widgets/Rows/StateInfoItemView.h"

// One age of the monster event in its age list: the event record's age against the event's age table.
class MonsterStateInfoItemView : public StateInfoItemView {
 protected:
  int CurrentAgeIndex() const override;
  bool IsLastAge(int ageIndex) const override;
};
