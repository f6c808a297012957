#pragma once
#include <string>
#include <vector>

#include "core/Data/PlayerBase.h"
#include "core/Data/Records/CloudConverters.h"

// A small saved record for the save services: a few plain members, an ordered map and the bound id.
class TestRecord final : public PlayerBase {
 public:
  int Coins = 0;
  std::string Name = "new";
  engine::OrderedMap<int, bool> Units;
  int published = 0;  // PublishChangeData calls; not saved

  void PublishChangeData() override { ++published; }

  static constexpr auto Fields() {
    return std::tuple{
        Field<&TestRecord::Coins>("1", "coins"),
        Field<&TestRecord::Name>("2", "name"),
        Field<&TestRecord::Units, FirestoreDictionaryIntBoolConverterSortByKey>("3", "units"),
        PlayerBase::BaseField(),
    };
  }
};
