#pragma once
#include <cstdint>
#include <string_view>

#include "battle/GameServices/DungeonStage.h"
#include "battle/GameServices/GameServices.h"
#include "core/Data/GameEnums.h"
#include "core/Data/UserInfo.h"

// How a dungeon battle was entered: a key is spent only by a won run that was entered with one (an ad entry is
// spent at the entry already).
enum class DungeonEntry { Key, Ad };

// What tells the three dungeons apart for their entry popups and battle screens: the table row, the game state of
// the fight, the screen and the popup, and the player's stage fields with their rules.
struct DungeonMode {
  DungeonRow row;
  GameState state;
  std::string_view battleScene;
  std::string_view infoPopup;
  int UserInfo::*currentStage;
  int UserInfo::*highestStage;
  bool UserInfo::*isComplete;
  bool (UserInfo::*canEvolve)() const;
  void (UserInfo::*evolve)();
  void (UserInfo::*resetStage)();
  // The fight's set-up and the stage's background.
  engine::Task<void> (GameServices::*initPlay)(engine::RectTransform*, engine::CancellationToken);
  engine::Task<void> (GameServices::*setBackground)(engine::SpriteRenderer*, engine::CancellationToken);

  int ModeId() const;
  const DungeonModeData& Data() const;
  // The row of the selected stage; throws std::out_of_range when the table lacks it.
  const DungeonAgeData& Stage() const;
  int CurrentStage() const;
  int HighestStage() const;
  // The key balance and the free ad entries left today.
  std::int64_t Keys() const;
  int Ads() const;
  // The stage won: the next one when it can be unlocked, else the completion flag.
  void AdvanceStage() const;
  engine::Task<void> InitPlay(engine::RectTransform* hudPanel, engine::CancellationToken cancellationToken) const;
  engine::Task<void> SetBackground(engine::SpriteRenderer* background,
                                   engine::CancellationToken cancellationToken) const;

  static const DungeonMode& Zombie();
  static const DungeonMode& Legend();
  static const DungeonMode& Boss();
};
