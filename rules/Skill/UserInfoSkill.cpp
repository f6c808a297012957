/*
 * A skill counts as acquired once UnlockSkills holds its id, whatever its level.
 */
#include "core/Data/UserInfo.h"

bool UserInfo::AcquiredSkill(int skillId) const { return UnlockSkills.Contains(skillId); }
