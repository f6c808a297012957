#pragma once
#include <functional>
#include <memory>
#include <string>

#include "battle/CharacterLogic/BaseCharacterView.h"
#include "battle/CharacterLogic/BossUnit/BossView.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"

// What the shipped figures share.
namespace figure_parts {

// Registers the template only where none holds the key yet, so one registered earlier (a test's, a mod's) stays.
void RegisterIfMissing(const std::string& key, std::function<void(engine::GameObject&)> build);

// The parts of every fighting figure, the view pointed at them: a skeleton model with a flashing, dissolving
// material, a shadow, the health bar hub at `hubHeight` and the hit anchor at `anchorHeight`.
void BuildModel(engine::GameObject& root, BaseCharacterView& view, std::shared_ptr<const engine::SkeletonData> skeleton,
                const std::string& material, float hubHeight, float anchorHeight);

// What a boss figure has beyond the others: its second and third attacks ("attack2", "attack3" of the skeleton) and
// three muzzles in front of it, one below the other.
void AddBossAttacks(engine::GameObject& root, BossView& view);

}  // namespace figure_parts
