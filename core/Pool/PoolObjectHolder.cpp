/*
 * Keeps a first-in, first-out queue of inactive copies and does not track those in use. With a
 * pool size of 1, a second Get before any Return makes another copy, and once both are back the
 * queue holds two.
 */
#include "core/Pool/PoolObjectHolder.h"

#include <algorithm>

PoolObjectHolder::PoolObjectHolder(std::shared_ptr<const engine::ObjectTemplate> objectTemplate,
                                   engine::Transform* parentTransform, int poolSize)
    : _poolSize(poolSize), _objectTemplate(std::move(objectTemplate)), _parentTransform(parentTransform) {
  CreatePool();
}

void PoolObjectHolder::CreatePool() {
  for (int i = 0; i < _poolSize; ++i) {
    engine::GameObject* copy = _objectTemplate->Instantiate(_parentTransform.Get());
    copy->SetActive(false);
    _pooledObjectsQueue.emplace_back(copy);
  }
}

engine::GameObject* PoolObjectHolder::Get(bool isActive) {
  // Copies destroyed while queued (with a screen that owned them) are skipped.
  while (!_pooledObjectsQueue.empty() && !_pooledObjectsQueue.front()) _pooledObjectsQueue.pop_front();
  // The front of the queue is read right after this, so the pool size must be at least 1.
  if (_pooledObjectsQueue.empty()) CreatePool();
  engine::GameObject* pooledObject = _pooledObjectsQueue.front().Get();
  _pooledObjectsQueue.pop_front();
  pooledObject->SetActive(isActive);
  return pooledObject;
}

void PoolObjectHolder::Return(engine::GameObject* pooledObject) {
  pooledObject->SetActive(false);
  // Searches the queue from the front, so the cost grows with the number of waiting copies.
  bool queued = std::any_of(_pooledObjectsQueue.begin(), _pooledObjectsQueue.end(),
                            [pooledObject](const auto& queuedObject) { return queuedObject == pooledObject; });
  if (!queued) _pooledObjectsQueue.emplace_back(pooledObject);
}
