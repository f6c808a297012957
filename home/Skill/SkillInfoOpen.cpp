/*
 * Gives skill cards and equipped slots one shared way into the skill popup. The rows are passed on
 * untested, and they can be null when a skill has none loaded.
 */
#include "home/Skill/SkillInfoOpen.h"

#include <string>

#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Skill/SkillInfoData.h"

void OpenSkillInfoPopup(int skillId, std::shared_ptr<const SkillRows> configItems) {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  engine::SceneManager::Instance()->ShowPopup(std::string(SceneName::SkillInfoPopup),
                                              SkillInfoData{skillId, std::move(configItems)});
}
