#pragma once
#include <memory>

#include "rules/GameData/SkillDataConfig.h"

// A tap on a skill card or an equipped slot: the click sound, then the skill popup for that skill and its rows.
void OpenSkillInfoPopup(int skillId, std::shared_ptr<const SkillRows> configItems);
