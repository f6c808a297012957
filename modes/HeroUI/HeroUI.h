#pragma once
#include "core/Data/QuestType.h"
#include "core/Utilities/Notification/Hashtable.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One unit spawn button of a battle screen: shows a unit's icon and food cost, and a tap pays the cost and sends
// one unit out from the player's base. A buff fired by the Buff skill waits in every button for the next spawn.
class HeroUI : public engine::Component {
 public:
  static constexpr const char* IconAtlasKey = "sprite_unit_icon_atlas";

  // Set by the screen's layout.
  engine::Image* icon = nullptr;
  QuestType questType = QuestType::SpawnUnit1;
  engine::Text* resourceText = nullptr;
  engine::Button* spawnHeroButton = nullptr;

  void SetData(int unitId, bool isReady);
  int unitId() const { return _unitId; }
  bool isBuff() const { return _isBuff; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void UpdateBuffBehaviour(const Hashtable& data);
  engine::Task<void> SpawnHero(engine::CancellationToken cancellationToken);
  engine::Task<void> LoadIcon(int visualId, engine::CancellationToken cancellationToken);

  int _unitId = 0;
  bool _isBuff = false;
  float _buffScalePercent = 0;
};
