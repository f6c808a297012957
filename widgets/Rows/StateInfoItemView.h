#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One age of the current campaign timeline in the age list: passed ages show their line to the next row, the
// current age a "!", future ages only question marks.
class StateInfoItemView : public engine::Component {
 public:
  engine::Handle<engine::Image> stateIcon;
  engine::Handle<engine::Text> stateName;
  engine::Handle<engine::Text> stateRange;
  engine::Handle<engine::Text> stateStatus;
  engine::Handle<engine::Text> stateDescription;
  engine::Handle<engine::Image> greyLine;
  engine::Handle<engine::Image> yellowLine;  // a fill bar over the grey line

  // With isPlayAnimation the yellow line grows from empty after the list has opened.
  void SetData(int ageId, int iconId, int ageIndex, bool isPlayAnimation);

  int AgeId() const { return _ageId; }
  int AgeIndex() const { return _ageIndex; }
  int IconId() const { return _iconId; }

 protected:
  // The player's age in the list's timeline, and whether the index is its last age.
  virtual int CurrentAgeIndex() const;
  virtual bool IsLastAge(int ageIndex) const;
  bool WantsUpdate() const override { return false; }

 private:
  int _ageId = 0;
  int _ageIndex = 0;
  int _iconId = 0;
};
