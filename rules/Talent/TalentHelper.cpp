#include "rules/Talent/TalentHelper.h"

#include "core/Data/DesignTableOf.h"
#include "core/Data/Player.h"

bool TalentHelper::IsNodeMaxLevel(int nodeId) {
  const TalentNodeData* node = Player::CurrentUser().TalentData.Find(nodeId);
  return node && node->currentLevel == DesignTableOf<TalentDataConfig>().GetNodeMaxLevel(nodeId);
}
