#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::~Scene() {
  // Tear down roots in creation order; children go with their parent.
  while (!objects.empty()) {
    GameObject* root = objects.front().get();
    while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
    DestroyNow(root);
  }
}

GameObject* Scene::CreateObject(const std::string& name, Transform* parent) {
  auto go = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = go.get();
  raw->name = name;
  objects.push_back(std::move(go));
  auto transform = std::make_unique<Transform>();
  raw->transformComponent = transform.get();
  raw->Attach(std::move(transform));
  if (parent) raw->transformComponent->SetParent(parent, false);
  return raw;
}

void Scene::Register(Component* c) {
  c->order = nextOrder++;
  components.push_back(c);
}

void Scene::Destroy(GameObject* go) {
  if (go && !go->destroying) pendingObjects.emplace_back(go);
}
void Scene::Destroy(Component* c) {
  if (c && !c->destroyCalled) pendingComponents.emplace_back(c);
}
void Scene::DestroyImmediate(GameObject* go) {
  if (go) DestroyNow(go);
}
void Scene::DestroyImmediate(Component* c) {
  if (c) DestroyNow(c);
}

void Scene::ChangeScreen() {
  for (GameObject* root : RootObjects())
    if (!root->keepAcrossScreens) Destroy(root);
}

GameObject* Scene::Find(const std::string& name) const {
  for (auto& o : objects)
    if (!o->destroying && o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects)
    if (!o->transform()->parent() && !o->destroying) out.push_back(o.get());
  return out;
}

void Scene::FlushDestroys() {
  // Destroy hooks may queue more destroys; keep going until the queues are empty.
  while (!pendingObjects.empty() || !pendingComponents.empty()) {
    auto comps = std::move(pendingComponents);
    pendingComponents.clear();
    for (auto& h : comps)
      if (h) DestroyNow(h.Get());
    auto objs = std::move(pendingObjects);
    pendingObjects.clear();
    for (auto& h : objs)
      if (h) DestroyNow(h.Get());
  }
  if (needsCompact) Compact();
}

void Scene::Compact() {
  components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
  needsCompact = false;
}

void Scene::DestroyNow(Component* c) {
  if (c->destroyCalled) return;
  if (dynamic_cast<Transform*>(c)) {  // a transform goes only with its object
    DestroyNow(c->gameObject());
    return;
  }
  if (c->enabledCalled) {
    c->enabledCalled = false;
    c->CancelInvoke();
    c->OnDisable();
  }
  c->destroyCalled = true;
  if (c->awoken) c->OnDestroy();
  auto it = std::find(components.begin(), components.end(), c);
  if (it != components.end()) {
    *it = nullptr;
    needsCompact = true;
  }
  auto& list = c->owner->components;
  auto owned = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (owned != list.end()) list.erase(owned);
}

void Scene::DestroyNow(GameObject* go) {
  if (go->destroying) return;
  go->destroying = true;
  // Disable and destroy hooks run while the object and its children are still intact.
  for (auto& c : go->components) {
    if (c->enabledCalled) {
      c->enabledCalled = false;
      c->CancelInvoke();
      c->OnDisable();
    }
  }
  for (auto& c : go->components) {
    if (c->destroyCalled) continue;
    c->destroyCalled = true;
    if (c->awoken) c->OnDestroy();
  }
  go->destroySource.Cancel();
  std::vector<Transform*> kids = go->transform()->Children();
  for (Transform* k : kids) DestroyNow(k->gameObject());
  go->transform()->Detach();
  for (auto& c : go->components) {
    auto it = std::find(components.begin(), components.end(), c.get());
    if (it != components.end()) {
      *it = nullptr;
      needsCompact = true;
    }
  }
  auto it = std::find_if(objects.begin(), objects.end(), [go](auto& p) { return p.get() == go; });
  if (it != objects.end()) objects.erase(it);  // frees the object and its components
}

void Destroy(GameObject* go) { Engine::Current().scene().Destroy(go); }
void Destroy(Component* c) { Engine::Current().scene().Destroy(c); }
void DestroyImmediate(GameObject* go) { Engine::Current().scene().DestroyImmediate(go); }

}  // namespace engine
