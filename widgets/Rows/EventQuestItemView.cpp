/*
 * Builds the event quest row from code and fills it from a quest. Template creates the child
 * widgets and stores them in the view's handles, which SetData then uses unchecked, so a view made
 * another way needs all five set first.
 */
#include "widgets/Rows/EventQuestItemView.h"

#include <string>

#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/Sprites/SpriteHelper.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "engine/core/GameObject.h"
#include "rules/Quest/QuestHelper.h"

std::shared_ptr<const engine::ObjectTemplate> EventQuestItemView::Template() {
  // Built on the first call and shared by later ones, so all callers get the same template.
  static const auto row = std::make_shared<engine::ObjectTemplate>("EventQuestItemView", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* view = root.AddComponent<EventQuestItemView>();
    engine::Transform* t = root.transform();
    view->description = AddWidget<engine::Text>(t, "Description");
    view->resourceValue = AddWidget<engine::Text>(t, "ResourceValue");
    view->resourceIcon = AddWidget<engine::Image>(t, "ResourceIcon");
    view->backgroundImage = AddWidget<engine::Image>(t, "Background");
    view->tickIcon = AddWidget<engine::Image>(t, "Tick");
  });
  return row;
}

void EventQuestItemView::SetData(const QuestData& quest) {
  _questData = quest;
  const bool complete = quest.IsComplete();
  backgroundImage->sprite =
      IconHelper::GetButtonSprite(std::string(complete ? ButtonName::YELLOW_BUTTON : ButtonName::BLACK_BUTTON));
  description->text = QuestHelper::GetEventQuestDescription(quest);
  // Set in both directions, so a row reused for another quest doesn't keep the reward or the tick
  // of the last one.
  resourceIcon->gameObject()->SetActive(!complete);
  resourceValue->gameObject()->SetActive(!complete);
  tickIcon->gameObject()->SetActive(complete);
  // A finished quest hides its reward, so the lookup and the sprite load are skipped.
  if (complete) return;
  ResourceData reward = QuestHelper::GetResourceEventReward(quest.id);
  // A reward without its picture keeps the icon it had.
  if (engine::Sprite sprite =
          SpriteHelper::LoadSprite("Sprites/" + std::to_string(static_cast<int>(reward.resourceType))))
    resourceIcon->sprite = sprite;
  resourceValue->text = std::to_string(reward.value);
}
