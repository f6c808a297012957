/*
 * Sets the interactable flag and the matching sprite together; a button without an image still
 * gets the flag and skips the sprite.
 */
#include "widgets/Common/ButtonState.h"

#include <string>

#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "engine/ui/Image.h"

void ShowButtonPossible(engine::Button& button, bool possible) {
  button.interactable = possible;
  if (engine::Image* image = button.image())
    image->sprite =
        IconHelper::GetButtonSprite(std::string(possible ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON));
}
