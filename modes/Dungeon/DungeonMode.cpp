/*
 * Lets one set of popup and battle code serve three dungeons by reaching the player's and the
 * services' members through member pointers. Each factory fills one constant description, and the
 * methods apply its pointers to the current user or the game services at the moment of the call.
 * No balance or stage is cached here, so a change to the user shows up in the next call.
 */
#include "modes/Dungeon/DungeonMode.h"

#include "core/Data/Player.h"
#include "core/Utilities/Constants/SceneName.h"
#include "rules/GameData/DesignTableOf.h"

int DungeonMode::ModeId() const { return Data().dungeonModeId; }

// The row is a position in the config table, so the table's order must match the DungeonRow
// values. A missing row throws std::out_of_range.
const DungeonModeData& DungeonMode::Data() const {
  return DesignTableOf<DungeonConfig>().items.at(static_cast<std::size_t>(row));
}

const DungeonAgeData& DungeonMode::Stage() const { return RequireDungeonStage(row, CurrentStage()); }

// The pointer picks a field, the current user supplies the object, so a switch of user needs no
// new DungeonMode.
int DungeonMode::CurrentStage() const { return Player::CurrentUser().*currentStage; }

int DungeonMode::HighestStage() const { return Player::CurrentUser().*highestStage; }

std::int64_t DungeonMode::Keys() const { return Player::CurrentUser().GetResource(Data().dailyResData.resourceType); }

int DungeonMode::Ads() const { return Player::CurrentUser().GetCurrentAdsNumber(ModeId()); }

// The selected stage is not checked here; the user's own canEvolve rule decides. Once it refuses,
// the completion flag is set, and that flag is what lets SetButtonStatus offer auto-complete on
// the highest stage too.
void DungeonMode::AdvanceStage() const {
  UserInfo& user = Player::CurrentUser();
  // The inner parentheses are required: a call binds tighter than the .* operator.
  if ((user.*canEvolve)())
    (user.*evolve)();
  else
    user.*isComplete = true;
}

engine::Task<void> DungeonMode::InitPlay(engine::RectTransform* hudPanel,
                                         engine::CancellationToken cancellationToken) const {
  return (GameServices::Instance().*initPlay)(hudPanel, cancellationToken);
}

engine::Task<void> DungeonMode::SetBackground(engine::SpriteRenderer* background,
                                              engine::CancellationToken cancellationToken) const {
  return (GameServices::Instance().*setBackground)(background, cancellationToken);
}

// Built on the first call and kept until the program ends, so popups can hold a plain reference to
// it. The values are matched to the struct's fields by position: a field added or moved in
// DungeonMode must be changed in all three factories, and two neighbours of the same type, such as
// the current and highest stage, would swap without a compile error.
const DungeonMode& DungeonMode::Zombie() {
  static const DungeonMode mode{DungeonRow::Zombie,
                                GameState::Zombie,
                                SceneName::ZombieScene,
                                SceneName::ZombieModeInfoPopup,
                                &UserInfo::curZombieAgeIndex,
                                &UserInfo::HighestZombieAgeIndex,
                                &UserInfo::IsCompleteZombieMode,
                                &UserInfo::CanEvolveZombieState,
                                &UserInfo::EvolveZombieState,
                                &UserInfo::SetZombieIndex,
                                &GameServices::InitZombiePlay,
                                &GameServices::SetAgeZombieBackground};
  return mode;
}

const DungeonMode& DungeonMode::Legend() {
  static const DungeonMode mode{DungeonRow::Legend,
                                GameState::Legend,
                                SceneName::LegendScene,
                                SceneName::LegendModeInfoPopup,
                                &UserInfo::curLegendAgeIndex,
                                &UserInfo::HighestLegendAgeIndex,
                                &UserInfo::IsCompleteLegendMode,
                                &UserInfo::CanEvolveLegendState,
                                &UserInfo::EvolveLegendState,
                                &UserInfo::SetLegendIndex,
                                &GameServices::InitLegendPlay,
                                &GameServices::SetAgeLegendBackground};
  return mode;
}

const DungeonMode& DungeonMode::Boss() {
  static const DungeonMode mode{DungeonRow::Boss,
                                GameState::Boss,
                                SceneName::BossScene,
                                SceneName::BossModeInfoPopup,
                                &UserInfo::curBossAgeIndex,
                                &UserInfo::HighestBossAgeIndex,
                                &UserInfo::IsCompleteBossMode,
                                &UserInfo::CanEvolveBossState,
                                &UserInfo::EvolveBossState,
                                &UserInfo::SetBossIndex,
                                &GameServices::InitBossPlay,
                                &GameServices::SetAgeBossBackground};
  return mode;
}
