/*
 * Counts each dependency check and answers with the scripted status.
 */
#include "sdk/backend/Backend.h"

namespace sdk {

engine::Task<DependencyStatus> SimBackend::CheckAndFixDependenciesAsync() {
  ++checks;
  co_return status;
}

}  // namespace sdk
