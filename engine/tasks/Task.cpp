#include "engine/tasks/Task.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine::detail {

void LogUnobserved(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceled&) {
    // a normal way for a task to end
  } catch (const std::exception& e) {
    Debug::LogException(std::runtime_error(std::string("unobserved task exception: ") + e.what()));
  } catch (...) {
    Debug::LogException(std::runtime_error("unobserved task exception: unknown exception"));
  }
}

}  // namespace engine::detail
