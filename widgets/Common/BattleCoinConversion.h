#pragma once
#include <cstdint>
#include <functional>

#include "core/Data/ResourceID.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

// What a battle page does with the coins of the battle just played (CoinInGame), on the campaign's and the monster
// event's home screens alike: the first showing of the page fades its black cover out, and each later return from
// a battle turns the coins into the page's currency behind a short black cover, with a fly-in of ten icons.
namespace BattleCoinConversion {

constexpr float CoverSeconds = 0.5f;
constexpr float UncoverSeconds = 0.25f;
constexpr float FirstFadeSeconds = 1;
constexpr int FlyingIcons = 10;

// The page's first set-up: the cover shown and faded out. Battle coins still in CoinInGame were never converted
// (the game was closed on the end popup or in the battle): they are credited, without a fly-in, to the currency of
// the battle that earned them, whichever page sets up first, and CoinInGame is emptied.
void FirstShow(engine::Image* cover);
// When the last battle left coins: they are credited to `currency` and CoinInGame is emptied at once, so a reload,
// a page switch or a quit during the cover neither pays twice nor loses them; then the cover goes black for 0.5 s
// and fades out in 0.25 s, and the icons fly to the counter from the balance before. `uncovered` runs after the
// fly-in starts, while `owner` lives. False when there were no coins.
bool Run(engine::Image* cover, ResourceID currency, engine::Handle<engine::Component> owner,
         std::function<void()> uncovered = {});

}  // namespace BattleCoinConversion
