/*
 * Builds the rich-text strings and button states that the upgrade pages share. The functions keep
 * no state: each works only on its arguments.
 */
#include "home/UpgradeTab/UpgradeWidgets.h"

#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/GlobalFunction.h"
#include "engine/ui/Image.h"

namespace UpgradeWidgets {

// The size tag closes right after the sprite, so only the icon is enlarged and the text that
// follows keeps its own size.
std::string PriceIcon(int spriteIndex) {
  return "<size=180%><sprite index=" + std::to_string(spriteIndex) + "></size>";
}

// An exact balance counts as enough: price 500 is white at balance 500 and red at 499.
std::string PriceTag(int spriteIndex, std::int64_t price, std::int64_t balance) {
  return PriceIcon(spriteIndex) + "<color=" + (balance < price ? "red" : "white") + ">" +
         GlobalFunction::ShortFormat(price) + "</color>";
}

void SetButton(engine::Button& button, bool possible) {
  button.interactable = possible;
  if (engine::Image* image = button.image())
    image->sprite =
        IconHelper::GetButtonSprite(std::string(possible ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON));
}

void SetDescription(engine::Text& text, std::string value, float fontSize, engine::Color color) {
  text.text = std::move(value);
  text.fontSize = fontSize;
  text.color = color;
}

}  // namespace UpgradeWidgets
