#include "app/autoplay/BattleWatch.h"

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "engine/core/Time.h"

namespace {

// Coins count once the battle's coins are in either balance: the page that shows after it moves them over.
std::int64_t Coins(UserInfo& user) {
  return user.GetResource(ResourceID::Coin) + user.GetResource(ResourceID::CoinInGame);
}

// The kind of fight a state runs and the age it is fought at; none outside a fight.
std::optional<BattleRecord> Begin(GameState state) {
  UserInfo& user = Player::CurrentUser();
  BattleRecord r;
  switch (state) {
    case GameState::Battle:
      r.kind = "campaign";
      r.age = user.curEnemyAgeIndex;
      break;
    case GameState::Zombie:
      r.kind = "zombie";
      r.age = user.curZombieAgeIndex;
      break;
    case GameState::Legend:
      r.kind = "legend";
      r.age = user.curLegendAgeIndex;
      break;
    case GameState::Boss:
      r.kind = "boss";
      r.age = user.curBossAgeIndex;
      break;
    case GameState::Monster:
      r.kind = "monster";
      r.age = Player::CurrentUserEvent().curEnemyAgeIndex;
      break;
    default:
      return std::nullopt;
  }
  r.timeline = user.CurrentTimeLine;
  r.playerAge = user.CurPlayerAgeIndex;
  return r;
}

}  // namespace

double BattleWatch::Elapsed() const { return current ? engine::Time::time() - started : 0; }

std::optional<BattleRecord> BattleWatch::Observe() {
  auto& fight = GameServices::Instance();
  const GameState state = fight.gameState();
  if (!current) {
    current = Begin(state);
    if (current) {
      started = engine::Time::time();
      fightOver = false;
      coinsBefore = Coins(Player::CurrentUser());
    }
    return std::nullopt;
  }
  if (!fightOver && (state == GameState::EndGame || state == GameState::Lobby)) {
    fightOver = true;
    current->seconds = static_cast<float>(engine::Time::time() - started);
    current->won = fight.isWin;
  }
  if (state != GameState::Lobby) return std::nullopt;
  current->coins = Coins(Player::CurrentUser()) - coinsBefore;
  auto done = std::move(current);
  current.reset();
  return done;
}
