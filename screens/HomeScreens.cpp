#include "screens/HomeScreens.h"

#include <string>

#include "core/Utilities/Constants/SceneName.h"
#include "screens/HomeScene/HomeScene.h"
#include "widgets/UI/PopupUpdateVersion.h"

void RegisterHomeScreens(engine::SceneManager& manager) {
  manager.Register(std::string(SceneName::HomeScene), HomeScene::Build);
  // The version gate puts the update panel up by its template key, over whatever screen is shown.
  PopupUpdateVersion::RegisterMissing();
}
