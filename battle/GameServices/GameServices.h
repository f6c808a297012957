#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/GameServices/DungeonStage.h"
#include "core/Data/GameEnums.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/device/Camera.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"

class BaseCharacterController;
class BossHealthBarView;
class TowerController;

// A side of the fight. Entries are handles, so an object destroyed while still listed reads as null.
using CharacterList = std::vector<engine::Handle<BaseCharacterController>>;

// Takes every entry of that object out of the list.
void RemoveFromList(CharacterList& list, const BaseCharacterController* character);

// The state of the current fight for the whole run: the mode running and the one before it, the two sides, the
// bases, the HUD panels battle visuals need and the container of the shown screen's bases. It sets up each kind of
// battle, shows the home screens' bases and backgrounds, spawns fighting objects and clears the fight at its end.
class GameServices {
 public:
  static GameServices& Instance();
  // Lets the rules and records read the fight, and registers the HUD templates a fight needs.
  GameServices();

  // Player base first, then units and heroes in the order their spawns complete.
  CharacterList playerList;
  // In Battle and Monster the enemy base is entry 0; the dungeons have none (in Boss the boss comes first).
  CharacterList enemyList;
  engine::Handle<TowerController> playerTower;
  engine::Handle<TowerController> enemyTower;
  engine::Handle<engine::RectTransform> coinPanelRect;
  engine::Handle<engine::RectTransform> foodPanelRect;
  engine::Handle<engine::RectTransform> parentPanel;
  engine::Handle<engine::Transform> EntityContainer;
  engine::Handle<engine::Camera> uiCamera;
  // Food spent on unit spawns in the current battle; each battle's set-up starts it at 0.
  int foodSpend = 0;
  // The last battle ended by a base was won.
  bool isWin = false;
  GameState PreGameState = GameState::Lobby;

  GameState gameState() const { return _gameState; }
  // Keeps the old value in PreGameState and posts "GameStateChanged", also when the value does not change.
  void SetGameState(GameState value);

  // Battle set-ups: each empties the sides and the container, sets the starting food and places the bases.
  engine::Task<void> InitGamePlay(engine::RectTransform* coinPanel, engine::RectTransform* foodPanel,
                                  engine::RectTransform* hudPanel, engine::CancellationToken cancellationToken);
  engine::Task<void> InitMonsterGamePlay(engine::RectTransform* coinPanel, engine::RectTransform* foodPanel,
                                         engine::RectTransform* hudPanel, engine::CancellationToken cancellationToken);
  // The dungeons start with no food and no enemy base; a stage the table lacks fails before anything changes.
  engine::Task<void> InitZombiePlay(engine::RectTransform* hudPanel, engine::CancellationToken cancellationToken);
  engine::Task<void> InitLegendPlay(engine::RectTransform* hudPanel, engine::CancellationToken cancellationToken);
  engine::Task<void> InitBossPlay(engine::RectTransform* hudPanel, engine::CancellationToken cancellationToken);
  // The two bases of a home screen, for show only.
  engine::Task<void> InitBase(engine::CancellationToken cancellationToken);
  engine::Task<void> InitMonsterBase(engine::CancellationToken cancellationToken);

  engine::Task<void> SetAgeBackground(engine::SpriteRenderer* background, engine::CancellationToken cancellationToken);
  engine::Task<void> SetAgeMonsterBackground(engine::SpriteRenderer* background,
                                             engine::CancellationToken cancellationToken);
  engine::Task<void> SetAgeZombieBackground(engine::SpriteRenderer* background,
                                            engine::CancellationToken cancellationToken);
  engine::Task<void> SetAgeLegendBackground(engine::SpriteRenderer* background,
                                            engine::CancellationToken cancellationToken);
  engine::Task<void> SetAgeBossBackground(engine::SpriteRenderer* background,
                                          engine::CancellationToken cancellationToken);

  // 0 shows nothing, -1 the final wave, any other value its number.
  void SetWaveIndex(int waveIndex);

  // Ends a campaign battle: clears the container, reports the coins, stops the music, returns to Lobby.
  void ResetGamePlay();
  // The same for a dungeon or the monster event, without the report.
  void ResetGamePlayDungeon();
  void ResetGameState() { PreGameState = GameState::Lobby; }

  // No battle is running (Lobby or EndGame): nothing may join a side.
  bool IsBattleOver() const { return gameState() == GameState::Lobby || gameState() == GameState::EndGame; }

  // Spawns complete once the object is placed. A spawn whose load ends after the battle has ended hands the
  // object straight back to the pool.
  engine::Task<void> SpawnUnit(int unitId, engine::Vector3 spawnPosition, engine::CancellationToken cancellationToken,
                               bool isPlayer, bool isBuff, float buffPercent, bool isDecoy, float decoyHealthPercent,
                               bool isHero);
  engine::Task<void> SpawnHero(int unitId, engine::Vector3 spawnPosition, engine::CancellationToken cancellationToken);
  engine::Task<void> SpawnBoss(int bossId, engine::Vector3 spawnPosition, BossHealthBarView* healthBarView,
                               engine::CancellationToken cancellationToken);
  engine::Task<void> SpawnZombieUnit(int unitId, engine::Vector3 spawnPosition,
                                     engine::CancellationToken cancellationToken);
  engine::Task<void> SpawnLegendUnit(int unitId, engine::Vector3 spawnPosition,
                                     engine::CancellationToken cancellationToken);

 private:
  struct SpawnOrder {
    int id = 0;
    bool isPlayer = false;
    bool isSpecialUnit = false;
    bool isBuff = false;
    float buffPercent = 0;
    bool isDecoy = false;
    float decoyHealthPercent = 0;
    // Random offsets around the spawn point, or exactly the point.
    bool scatter = false;
    bool playSound = false;
  };
  using TowerSetup = std::function<void(TowerController&)>;

  // Every lookup runs inside the task, so a stage the table lacks faults the task, never its caller.
  engine::Task<void> InitDungeonPlay(DungeonRow row, engine::RectTransform* hudPanel,
                                     engine::CancellationToken cancellationToken);
  engine::Task<void> SetDungeonBackground(DungeonRow row, engine::SpriteRenderer* background,
                                          engine::CancellationToken cancellationToken);
  // Loads the base template and places a copy under the container; fails when it carries no TowerController.
  engine::Task<TowerController*> PlaceBase(int baseId, engine::CancellationToken cancellationToken);
  // Places a base of a battle, sets it up and makes it entry 0 of its side.
  engine::Task<void> PlaceBattleBase(int baseId, bool isPlayer, TowerSetup towerSetup,
                                     engine::CancellationToken cancellationToken);
  // Stops the music and returns to Lobby.
  void LeaveFight();
  void DestroyContainerChildren();
  engine::Task<void> ApplyBackground(engine::SpriteRenderer* background, std::string spriteId,
                                     engine::CancellationToken cancellationToken);
  engine::Task<void> Spawn(SpawnOrder order, engine::Vector3 spawnPosition, engine::Handle<BossHealthBarView> bossBar,
                           engine::CancellationToken cancellationToken);

  GameState _gameState = GameState::Lobby;
};
