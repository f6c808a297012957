#pragma once
#include "engine/ui/Button.h"

// A button that shows whether its action is possible: yellow and interactable, else grey and not.
void ShowButtonPossible(engine::Button& button, bool possible);
