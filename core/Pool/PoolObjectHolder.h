#pragma once
#include <deque>
#include <memory>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The pool of one template key: inactive copies, oldest first, children of the pool manager's object.
class PoolObjectHolder {
 public:
  // Stores the arguments and fills the queue once.
  PoolObjectHolder(std::shared_ptr<const engine::ObjectTemplate> objectTemplate, engine::Transform* parentTransform,
                   int poolSize);

  // The oldest queued copy, set active or not; the queue is refilled first when it is empty.
  engine::GameObject* Get(bool isActive);
  // Deactivates the copy and queues it, unless it is queued already: a copy is never handed out twice.
  void Return(engine::GameObject* pooledObject);
  // Adds `_poolSize` new inactive copies to the queue.
  void CreatePool();

 private:
  int _poolSize;
  std::shared_ptr<const engine::ObjectTemplate> _objectTemplate;
  engine::Handle<engine::Transform> _parentTransform;
  std::deque<engine::Handle<engine::GameObject>> _pooledObjectsQueue;
};
