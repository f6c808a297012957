/*
 * Creates objects, registers their components and takes both apart in a fixed sequence of hooks.
 * One rising counter numbers objects and components alike, so the lists that are only appended to
 * stay sorted and can be binary searched. Destroy just queues handles; FlushDestroys later passes
 * them to DestroyNow, which runs the hooks, nulls the scene's entries and frees the memory. Nulled
 * slots keep the other indices steady until FlushDestroys finds enough of them to compact.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// Where the entry of that creation order is, or orders.size() when it is not there.
std::size_t SlotOf(const std::vector<std::uint64_t>& orders, std::uint64_t order) {
  auto it = std::lower_bound(orders.begin(), orders.end(), order);
  return it != orders.end() && *it == order ? static_cast<std::size_t>(it - orders.begin()) : orders.size();
}

}  // namespace

Scene::~Scene() {
  // Tear down roots in creation order; children go with their parent. Objects made meanwhile join the end.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    GameObject* root = objects[i].get();
    if (!root) continue;
    while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
    DestroyNow(root);
  }
}

GameObject* Scene::CreateObject(const std::string& name, Transform* parent) {
  auto go = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = go.get();
  raw->name = name;
  raw->order = nextOrder++;
  objects.push_back(std::move(go));
  // Runs parallel to objects, index for index, so that SlotOf can search the numbers without
  // touching the objects.
  objectOrders.push_back(raw->order);
  ++liveObjects;
  auto transform = std::make_unique<Transform>();
  // Set before Attach, because activeInHierarchy dereferences it.
  raw->transformComponent = transform.get();
  raw->Attach(std::move(transform));
  if (parent) raw->transformComponent->SetParent(parent, false);
  return raw;
}

void Scene::Register(Component* c) {
  c->order = nextOrder++;
  c->scene = this;
  // WantsUpdate is asked once, here, and the answer is kept in the component.
  c->updates = c->WantsUpdate();
  components.push_back({c, c->order});
}

// Gives the first slot whose order is not below the one asked for, which may be another
// component's slot or the end. Callers must check the slot before using it.
std::size_t Scene::SlotIndex(const std::vector<ComponentSlot>& slots, std::uint64_t order) {
  auto it = std::lower_bound(slots.begin(), slots.end(), order,
                             [](const ComponentSlot& slot, std::uint64_t o) { return slot.order < o; });
  return static_cast<std::size_t>(it - slots.begin());
}

// A component added by a destroy hook of its object goes with the object without being disabled: its entries go
// here in every case.
void Scene::Forget(Component* c) {
  StopStepping(c);
  std::size_t i = SlotIndex(components, c->order);
  if (i < components.size() && components[i].component == c) {
    // Nulled rather than erased, so a loop that is going through the list by index keeps its
    // place.
    components[i].component = nullptr;
    ++nullEntries;
  }
}

void Scene::StartStepping(Component* c) {
  std::size_t i = SlotIndex(stepping, c->order);
  if (i < stepping.size() && stepping[i].order == c->order) {  // back in its old place
    if (!stepping[i].component) --steppingNulls;
    stepping[i].component = c;
    return;
  }
  // With orders 3 and 9 in the list, starting 5 inserts at index 1 and shifts 9, which a walk in
  // progress must learn of. Appending at the end shifts nothing and is not counted.
  if (i < stepping.size()) ++steppingMoves;
  stepping.insert(stepping.begin() + static_cast<std::ptrdiff_t>(i), {c, c->order});
}

bool Scene::Steps(const Component* c) const {
  std::size_t i = SlotIndex(stepping, c->order);
  return i < stepping.size() && stepping[i].component == c;
}

void Scene::StopStepping(Component* c) {
  std::size_t i = SlotIndex(stepping, c->order);
  if (i < stepping.size() && stepping[i].component == c) {
    stepping[i].component = nullptr;
    ++steppingNulls;
  }
}

void Scene::Destroy(GameObject* go) {
  // The same object may be queued twice: the first entry frees it, and the second handle then
  // tests false in FlushDestroys.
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
    if (o && !o->destroying && o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects)
    if (o && !o->transform()->parent() && !o->destroying) out.push_back(o.get());
  return out;
}

void Scene::FlushDestroys() {
  // Destroy hooks may queue more destroys; keep going until the queues are empty.
  while (!pendingObjects.empty() || !pendingComponents.empty()) {
    // The queue is moved into a local first, because hooks run by DestroyNow may append to the
    // member while this loop is going.
    auto comps = std::move(pendingComponents);
    pendingComponents.clear();
    for (auto& h : comps)
      if (h) DestroyNow(h.Get());
    auto objs = std::move(pendingObjects);
    pendingObjects.clear();
    for (auto& h : objs)
      if (h) DestroyNow(h.Get());
  }
  // Compacts once nulls exceed a quarter of the component slots: with 100 slots, 25 nulls stay and
  // 26 trigger it. nullEntries counts nulled objects as well as nulled components.
  if (nullEntries * 4 > components.size()) Compact();
  if (steppingNulls * 4 > stepping.size()) {
    std::erase_if(stepping, [](const ComponentSlot& slot) { return !slot.component; });
    steppingNulls = 0;
    // Erasing shifts entries just as an insertion does, so a walk has to find its place again.
    ++steppingMoves;
  }
}

void Scene::Compact() {
  std::erase_if(components, [](const ComponentSlot& slot) { return !slot.component; });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (objects[i]) {
      // kept never passes i, so no unread entry is overwritten, and both lists move in step to
      // stay parallel.
      objects[kept] = std::move(objects[i]);
      objectOrders[kept++] = objectOrders[i];
    }
  objects.resize(kept);
  objectOrders.resize(kept);
  nullEntries = 0;
}

void Scene::DestroyNow(Component* c) {
  if (c->destroyCalled) return;
  if (dynamic_cast<Transform*>(c)) {  // a transform goes only with its object
    DestroyNow(c->gameObject());
    return;
  }
  // OnDisable runs only for a component whose enable hook ran, and the component leaves the
  // stepping state and drops its delayed calls before that.
  if (c->enabledCalled) {
    c->SetLive(false);
    c->CancelInvoke();
    c->OnDisable();
  }
  // Set before OnDestroy, so a hook that destroys this same component again returns at the guard
  // above.
  c->destroyCalled = true;
  if (c->awoken) c->OnDestroy();
  // Must come before the erase below, which frees c while the scene's lists would still point to
  // it.
  Forget(c);
  auto& list = c->owner->components;
  auto owned = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (owned != list.end()) list.erase(owned);
}

void Scene::DestroyNow(GameObject* go) {
  if (go->destroying) return;
  // Set before any hook runs, so a hook that destroys this object again has no effect.
  go->destroying = true;
  // Disable and destroy hooks run while the object and its children are still intact.
  for (auto& c : go->components) {
    if (c->enabledCalled) {
      c->SetLive(false);
      c->CancelInvoke();
      c->OnDisable();
    }
  }
  // A second pass, so each OnDestroy runs after the enabled components have had their OnDisable.
  for (auto& c : go->components) {
    if (c->destroyCalled) continue;
    c->destroyCalled = true;
    if (c->awoken) c->OnDestroy();
  }
  go->destroySource.Cancel();
  // A copy, since each child detaches its own transform while it is being destroyed.
  std::vector<Transform*> kids = go->transform()->Children();
  for (Transform* k : kids) DestroyNow(k->gameObject());
  go->transform()->Detach();
  for (auto& c : go->components) Forget(c.get());
  // go->order is read here because the object no longer exists after the reset below.
  std::size_t slot = SlotOf(objectOrders, go->order);
  if (slot < objects.size() && objects[slot].get() == go) {
    objects[slot].reset();  // frees the object and its components
    --liveObjects;
    ++nullEntries;
  }
}

void Destroy(GameObject* go) { Engine::Current().scene().Destroy(go); }
void Destroy(Component* c) { Engine::Current().scene().Destroy(c); }
void DestroyImmediate(GameObject* go) { Engine::Current().scene().DestroyImmediate(go); }

}  // namespace engine
