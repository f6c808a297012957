/*
 * Hands out and takes back pooled objects by key. Get finds or makes the key's holder, takes a
 * copy from it and names the copy after the key. Remove reads that name to find the holder again,
 * so a copy must keep its name while in use.
 */
#include "core/Pool/PoolManager.h"

#include "engine/content/ContentLoader.h"

engine::Task<engine::GameObject*> PoolManager::Get(std::string key, engine::CancellationToken cancellationToken,
                                                   bool isActive) {
  std::shared_ptr<PoolObjectHolder> holder;
  // A known key skips the load, so the token plays no part on this path.
  if (auto found = _poolObjectHoldersDictionary.find(key); found != _poolObjectHoldersDictionary.end()) {
    holder = found->second;
  } else {
    // The manager goes with its screen; a load that outlives it must not resume into it.
    auto linked = engine::CancellationSource::CreateLinked(cancellationToken, GetCancellationTokenOnDestroy());
    auto objectTemplate = co_await engine::ContentLoader::Current().LoadTemplateAsync(key, linked.Token());
    holder = std::make_shared<PoolObjectHolder>(objectTemplate, transform(), s_initialPoolSize);
    _poolObjectHoldersDictionary[key] = holder;
  }
  engine::GameObject* pooledObject = holder->Get(isActive);
  pooledObject->name = key;
  pooledObject->transform()->SetParent(nullptr, true);
  pooledObject->SetActive(isActive);
  co_return pooledObject;
}

void PoolManager::Remove(engine::GameObject* pooledObject) {
  auto found = _poolObjectHoldersDictionary.find(pooledObject->name);
  if (found == _poolObjectHoldersDictionary.end()) {
    pooledObject->SetActive(false);
    return;
  }
  // Puts the copy back under this object, where the holder's new copies are also made.
  pooledObject->transform()->SetParent(transform(), true);
  found->second->Return(pooledObject);
}
