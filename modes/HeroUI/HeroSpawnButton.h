#pragma once
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"

// The battle hero's button on a battle screen: one tap per battle brings the hero the player chose onto the field
// in front of the player's base. Without a battle hero it hides itself. Each showing is a new battle: the button
// is available again and reads the battle hero anew.
class HeroSpawnButton : public engine::Component {
 public:
  static constexpr const char* Name = "HeroSpawnButton";

  // The button under parent, inactive (its screen shows it): HeroSpawnButton (its button and image) with Ad and
  // Sale badges.
  static HeroSpawnButton* Build(engine::Transform* parent);

  engine::Handle<engine::Button> spawnHeroButton;
  engine::Handle<engine::GameObject> goAd;
  engine::Handle<engine::GameObject> goSale;

  engine::Task<void> ReloadUI();
  int heroId() const { return _heroId; }
  bool isSpawned() const { return _isSpawned; }

 protected:
  void Awake() override;
  void OnEnable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void OnClick();
  engine::Task<void> SpawnHero(engine::CancellationToken cancellationToken);

  int _heroId = 0;
  bool _isSpawned = false;
};
