#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/tasks/Task.h"

namespace sdk {

// Result of the backend SDK's check that the services it needs are present on the device.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};

// The backend SDK's own start-up; its services (analytics, crash log, remote configuration, authentication,
// documents) are reached through the Sdk registry once this reports Available.
class IBackend {
 public:
  virtual ~IBackend() = default;
  virtual engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

// Reports the scripted status.
class SimBackend : public IBackend {
 public:
  DependencyStatus status = DependencyStatus::Available;
  int checks = 0;

  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
};

}  // namespace sdk

template <>
struct engine::EnumNames<sdk::DependencyStatus> {
  static constexpr std::array<std::pair<sdk::DependencyStatus, std::string_view>, 8> values{{
      {sdk::DependencyStatus::Available, "Available"},
      {sdk::DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
      {sdk::DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
      {sdk::DependencyStatus::UnavailableMissing, "UnavailableMissing"},
      {sdk::DependencyStatus::UnavailablePermission, "UnavailablePermission"},
      {sdk::DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
      {sdk::DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
      {sdk::DependencyStatus::UnavailableOther, "UnavailableOther"},
  }};
};
