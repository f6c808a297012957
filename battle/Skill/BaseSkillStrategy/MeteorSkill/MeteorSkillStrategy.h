#pragma once
#include "battle/Skill/BaseSkillModel/SkillModels.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategy.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// Meteors fall one after another, `MeteorHitDelay` ms of real time apart. Each lands on the first enemy target
// with the hit rate's chance, else at a random point, and damages the enemy targets around it when its animation
// reaches its impact.
class MeteorSkillStrategy : public SkillStrategy<MeteorSkillModel> {
 public:
  static constexpr float MaxX = 3.0f;
  static constexpr float MaxY = 1.0f;
  static constexpr const char* PREFAB_SPINE_METEOR_SKILL = "prefab-spine-meteor-skill";

  engine::Task<> TriggerSkillActionAsync(engine::CancellationToken cancellationToken) override;

  // A uniform draw in [0, 1] is below `percent`.
  static bool RandomPercent(float percent);
  // x in [-MaxX, MaxX], then y in [-MaxY, MaxY]; z 0.
  static engine::Vector3 GetRandomHitPosition();
  // Damages every enemy target closer than meteorRange (x-y plane) to where the meteor stands now.
  static void OnDamaged(engine::Transform* meteorObject, float meteorRange, float damage);

 protected:
  void InitAction(const MeteorSkillModel& skillModel) override;

 private:
  struct Numbers {
    int count;
    float range;
    float hitRate;
    float damage;
    int hitDelay;
  };
  static engine::Task<> Run(Numbers numbers, engine::CancellationToken cancellationToken);

  int _meteorCount = 0;
  float _meteorRange = 0;
  float _meteorHitRate = 0;
  float _meteorDamage = 0;
  int _meteorHitDelay = 0;
};
