#include "popups/PopupsScreens.h"

#include <string>

#include "core/Utilities/Constants/SceneName.h"
#include "engine/scenes/SceneManager.h"
#include "popups/Timeline/MonsterStateInfoPopup.h"
#include "popups/Timeline/SkipTimelinePopup.h"
#include "popups/Timeline/TravelTimelinePopup.h"

void RegisterPopupsScreens(engine::SceneManager& scenes) {
  scenes.Register(std::string(SceneName::SkipTimelinePopup), SkipTimelinePopup::Build);
  scenes.Register(std::string(SceneName::TravelTimelinePopup), TravelTimelinePopup::Build);
  scenes.Register(std::string(SceneName::StateInfoPopup), StateInfoPopup::Build);
  scenes.Register(std::string(SceneName::MonsterStateInfoPopup), MonsterStateInfoPopup::Build);
}
