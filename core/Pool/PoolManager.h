#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/Pool/PoolObjectHolder.h"
#include "core/Utilities/Singleton/MonoSingleton.h"
#include "engine/core/Cancellation.h"
#include "engine/tasks/Task.h"

// Reuses scene objects by the content key of their template. The first request of a key loads the template and
// makes its pool; a copy handed out carries the key as its name, which is how Remove finds its pool again.
class PoolManager : public MonoSingleton<PoolManager> {
 public:
  static inline int s_initialPoolSize = 1;

  // A copy of the template at `key`, detached to the scene root, active or not as asked. A failed or cancelled
  // template load faults the task and stores no pool, so the next request loads again.
  engine::Task<engine::GameObject*> Get(std::string key, engine::CancellationToken cancellationToken,
                                        bool isActive = true);
  // Gives a copy back to the pool of its name; an object whose name is no pool key is only deactivated.
  void Remove(engine::GameObject* pooledObject);

 private:
  std::map<std::string, std::shared_ptr<PoolObjectHolder>, std::less<>> _poolObjectHoldersDictionary;
};
