#pragma once
#include <memory>
#include <string>

#include "core/UI/WidgetBuild.h"
#include "engine/content/ObjectTemplate.h"
#include "widgets/Rows/StateInfoItemView.h"

// The row template of an age list: a StateInfoItemView (or its twin) with its icon, four texts and two lines.
template <class View>
std::shared_ptr<const engine::ObjectTemplate> AgeRowTemplate(const std::string& key) {
  return std::make_shared<engine::ObjectTemplate>(key, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* view = root.AddComponent<View>();
    engine::Transform* parent = root.transform();
    view->greyLine = AddWidget<engine::Image>(parent, "greyLine");
    view->yellowLine = AddWidget<engine::Image>(parent, "yellowLine");
    view->stateIcon = AddWidget<engine::Image>(parent, "stateIcon");
    view->stateName = AddWidget<engine::Text>(parent, "stateName");
    view->stateRange = AddWidget<engine::Text>(parent, "stateRange");
    view->stateStatus = AddWidget<engine::Text>(parent, "stateStatus");
    view->stateDescription = AddWidget<engine::Text>(parent, "stateDescription");
  });
}
