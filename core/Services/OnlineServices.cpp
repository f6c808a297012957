/*
 * Keeps one shared implementation in a Singleton slot: Register must run before Current is first
 * called, and a later Register replaces the earlier implementation.
 */
#include "core/Services/OnlineServices.h"

#include <stdexcept>

#include "core/Utilities/Singleton/Singleton.h"

namespace {

struct Registration {
  std::shared_ptr<OnlineServices> services;
};

}  // namespace

OnlineServices& OnlineServices::Current() {
  auto& services = Singleton::Of<Registration>().services;
  if (!services) throw std::logic_error("the online services are not registered");
  return *services;
}

void OnlineServices::Register(std::shared_ptr<OnlineServices> services) {
  Singleton::Of<Registration>().services = std::move(services);
}
