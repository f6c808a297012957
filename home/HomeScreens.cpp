/*
 * Ties the home scene's name to its builder, so the scene manager can build it.
 */
#include "home/HomeScreens.h"

#include <string>

#include "core/Utilities/Constants/SceneName.h"
#include "home/Scenes/HomeScene/HomeScene.h"

void RegisterHomeScreens(engine::SceneManager& manager) {
  manager.Register(std::string(SceneName::HomeScene), HomeScene::Build);
}
