#include "battle/Content/UnitLoad.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "engine/core/GameObject.h"

engine::Task<BaseCharacterController*> UnitLoad::LoadUnit(std::string unitId, engine::CancellationToken token) {
  return Load<BaseCharacterController>(std::move(unitId), token);
}

engine::GameObject* UnitLoad::KeepInstance(const engine::ObjectTemplate& objectTemplate) {
  // Copies of a template are created inactive, so none of its components runs while it is kept here.
  return objectTemplate.Instantiate(transform());
}
