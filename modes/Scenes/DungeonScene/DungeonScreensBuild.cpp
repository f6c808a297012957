#include "modes/Scenes/DungeonScene/DungeonScreensBuild.h"

#include <string>

#include "core/Utilities/Constants/SceneName.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "modes/Dungeon/BossModeInfoPopup.h"
#include "modes/Dungeon/LegendModeInfoPopup.h"
#include "modes/Dungeon/ZombieModeInfoPopup.h"
#include "modes/Scenes/BattleScene/BattleScreenLayout.h"
#include "modes/Scenes/DungeonScene/BossScene.h"
#include "modes/Scenes/DungeonScene/LegendScene.h"
#include "modes/Scenes/DungeonScene/ZombieScene.h"

namespace {

using Layout = BattleScreenLayout;

// Just in front of the line where the player's units halt in a dungeon (7 units ahead of their base at x = -8):
// a melee unit standing on that line reaches the boss here, and the boss only ever walks on towards the base.
// Appearing further out, it would stop at its shooting range from the first unit, out of every melee unit's reach,
// and a line kept manned would hold it there for good with nothing able to strike it.
const engine::Vector3 BossSpawnPoint{0.5f, 0, 0};

engine::Controller* BuildBossScene(engine::GameObject& root) {
  auto* screen = root.AddComponent<BossScene>();
  Layout::Build(root, *screen);
  engine::GameObject* bar = engine::GameObject::Create("BossHealthBar", root.transform());
  screen->bossHealthBarView = bar->AddComponent<BossHealthBarView>();
  screen->bossHealthBarView->whiteHp =
      engine::GameObject::Create("WhiteHp", bar->transform())->AddComponent<engine::Image>();
  screen->bossHealthBarView->foreHp =
      engine::GameObject::Create("ForeHp", bar->transform())->AddComponent<engine::Image>();
  screen->bossHealthBarView->bossName = Layout::AddText("BossName", bar->transform());
  screen->bossTransOffset = engine::GameObject::Create("BossTransOffset", root.transform())->transform();
  screen->bossTransOffset->SetPosition(BossSpawnPoint);
  return screen;
}

template <class Screen>
engine::Controller* BuildKillCountScene(engine::GameObject& root) {
  auto* screen = root.AddComponent<Screen>();
  Layout::Build(root, *screen);
  screen->titleText = Layout::AddText("TitleText", root.transform());
  screen->numberText = Layout::AddText("NumberText", root.transform());
  return screen;
}

}  // namespace

void RegisterDungeonScreens(engine::SceneManager& scenes) {
  scenes.Register(std::string(SceneName::BossScene), BuildBossScene);
  scenes.Register(std::string(SceneName::LegendScene), BuildKillCountScene<LegendScene>);
  scenes.Register(std::string(SceneName::ZombieScene), BuildKillCountScene<ZombieScene>);
  scenes.Register(std::string(SceneName::BossModeInfoPopup), BossModeInfoPopup::Build);
  scenes.Register(std::string(SceneName::LegendModeInfoPopup), LegendModeInfoPopup::Build);
  scenes.Register(std::string(SceneName::ZombieModeInfoPopup), ZombieModeInfoPopup::Build);
}
