#pragma once
#include <string>

#include "core/UI/WidgetBuild.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The widgets the draw-rate popups share: LevelText, the rarity labels GreyText, BlueText, PurpleText, GoldText
// and their rates GreyRate, BlueRate, PurpleRate, GoldRate.
struct RateWidgets {
  template <class Popup>
  static void AddRates(Popup& popup, engine::Transform* parent) {
    popup.levelText = AddWidget<engine::Text>(parent, "LevelText");
    popup.greyText = AddWidget<engine::Text>(parent, "GreyText");
    popup.blueText = AddWidget<engine::Text>(parent, "BlueText");
    popup.purpleText = AddWidget<engine::Text>(parent, "PurpleText");
    popup.goldText = AddWidget<engine::Text>(parent, "GoldText");
    popup.greyRate = AddWidget<engine::Text>(parent, "GreyRate");
    popup.blueRate = AddWidget<engine::Text>(parent, "BlueRate");
    popup.purpleRate = AddWidget<engine::Text>(parent, "PurpleRate");
    popup.goldRate = AddWidget<engine::Text>(parent, "GoldRate");
  }
};
