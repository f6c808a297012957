#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// What the campaign's and the monster event's upgrade pages draw alike.
namespace UpgradeWidgets {

// The inline icon of a price in the text sprite sheet (0 coin, 8 monster coin).
std::string PriceIcon(int spriteIndex);
// A price as the upgrade rows show it: icon, then the short number, red when the balance does not cover it.
std::string PriceTag(int spriteIndex, std::int64_t price, std::int64_t balance);
// Interactable with the yellow sprite when the action is possible, else grey and not interactable.
void SetButton(engine::Button& button, bool possible);
void SetDescription(engine::Text& text, std::string value, float fontSize, engine::Color color);

}  // namespace UpgradeWidgets
