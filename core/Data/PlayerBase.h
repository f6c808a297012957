#pragma once
#include <optional>
#include <string>

#include "core/Data/Records/FieldTable.h"
#include "core/Time/DateTime.h"

// Base of the two saved player records: the bound account id and the lifecycle hooks the persistence code calls on
// any record. Every hook is empty here.
class PlayerBase {
 public:
  virtual ~PlayerBase() = default;

  // Id of the signed-in account the record is bound to; none or empty while no account is bound.
  std::optional<std::string> BindingPlayerId;

  bool HasBindingPlayerId() const { return BindingPlayerId && !BindingPlayerId->empty(); }

  virtual void ResetDaily(DateTime /*time*/) {}
  virtual void ResetWeekly(DateTime /*time*/) {}
  virtual void InitNewPlayer() {}
  // Called after each device file write that actually happened.
  virtual void PublishChangeData() {}
  virtual void StartNewSession() {}

  static constexpr auto BaseField() { return Field<&PlayerBase::BindingPlayerId>("100", "_id"); }

 protected:
  PlayerBase() = default;
  PlayerBase(const PlayerBase&) = default;
  PlayerBase& operator=(const PlayerBase&) = default;
};
