/*
 * Moves battle coins into a spendable currency before any visual starts, so the balances never
 * depend on a tween finishing. The cover and the icons only replay a change that is already
 * booked.
 */
#include "widgets/Common/BattleCoinConversion.h"

#include "battle/GameServices/BattleCoins.h"
#include "core/Data/Player.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"

namespace BattleCoinConversion {

namespace {

constexpr float IconSpread = 0.2f;

}  // namespace

void FirstShow(engine::Image* cover) {
  if (cover) {
    cover->gameObject()->SetActive(true);
    engine::TweenAlpha(cover, 0, FirstFadeSeconds);
  }
  UserInfo& user = Player::CurrentUser();
  const std::int64_t coins = user.GetResource(ResourceID::CoinInGame);
  // Credited without announcing a previous value, so counters don't count up.
  if (coins > 0) user.AddResource(BattleCoins::Currency(), coins, false);
  user.SetResource(ResourceID::CoinInGame, 0);
}

bool Run(engine::Image* cover, ResourceID currency, engine::Handle<engine::Component> owner,
         std::function<void()> uncovered) {
  UserInfo& user = Player::CurrentUser();
  const std::int64_t coins = user.GetResource(ResourceID::CoinInGame);
  if (coins <= 0) return false;
  // Read before the credit, because the fly-in starts from it: with 100 owned and 40 earned, the
  // balance is 140 at once and the icons start from 100.
  const std::int64_t before = user.GetResource(currency);
  user.AddResource(currency, coins, false);
  user.SetResource(ResourceID::CoinInGame, 0);
  // Without a cover the coins are still converted, but no icons fly and `uncovered` doesn't run.
  if (!cover) return true;
  cover->color = engine::Color(0, 0, 0, 1);
  engine::TweenAlpha(cover, 1, CoverSeconds).OnComplete([owner, cover, currency, before, uncovered] {
    // The owner can be destroyed during either fade, so each completion checks it again.
    if (!owner) return;
    engine::TweenAlpha(cover, 0, UncoverSeconds).OnComplete([owner, currency, before, uncovered] {
      if (!owner) return;
      ResourceVisualDisplayer::Instance()->ShowVisualResources({currency, FlyingIcons}, engine::Vector3::zero(),
                                                               IconSpread, before);
      if (uncovered) uncovered();
    });
  });
  return true;
}

}  // namespace BattleCoinConversion
