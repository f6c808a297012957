#pragma once

struct TalentNodeData {
  int groupIndex = 0;
  int currentLevel = 0;

  TalentNodeData() = default;
  TalentNodeData(int groupIndex, int currentLevel) : groupIndex(groupIndex), currentLevel(currentLevel) {}
  bool operator==(const TalentNodeData&) const = default;
};
