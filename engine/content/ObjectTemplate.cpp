/*
 * Switches the new root off before the build callback runs, so components added to it do not awake
 * half-configured.
 */
#include "engine/content/ObjectTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
  GameObject* root = GameObject::Create(templateKey, parent);
  root->SetActive(false);
  try {
    build(*root);
  } catch (...) {
    DestroyImmediate(root);
    throw;
  }
  return root;
}

}  // namespace engine
