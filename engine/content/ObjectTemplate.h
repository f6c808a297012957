#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A kind of scene object registered in code under a content key: the function that builds one copy. Copies are
// created inactive so that no component runs before the caller has configured the copy and activated it.
class ObjectTemplate {
 public:
  // Fills in a fresh, inactive root object (named after the key): components, children, field values.
  using Build = std::function<void(GameObject& root)>;

  ObjectTemplate(std::string key, Build build) : templateKey(std::move(key)), build(std::move(build)) {}

  const std::string& key() const { return templateKey; }
  // A new inactive copy under parent (the scene root when null). When the build throws, the partial copy is
  // destroyed and the error passed on.
  GameObject* Instantiate(Transform* parent = nullptr) const;

 private:
  std::string templateKey;
  Build build;
};

}  // namespace engine
