#pragma once
#include <memory>

#include "core/Data/QuestData.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One quest of the monster event: its description, and its reward until it is done, then a tick.
class EventQuestItemView : public engine::Component {
 public:
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Text> resourceValue;
  engine::Handle<engine::Image> resourceIcon;
  engine::Handle<engine::Image> backgroundImage;
  engine::Handle<engine::Image> tickIcon;

  // The row as a template (key "EventQuestItemView"): Description, ResourceValue, ResourceIcon, Background, Tick.
  static std::shared_ptr<const engine::ObjectTemplate> Template();

  void SetData(const QuestData& quest);
  const QuestData& Quest() const { return _questData; }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  QuestData _questData;
};
