#pragma once
#include <memory>

#include "core/Data/GameEnums.h"
#include "engine/core/OrderedMap.h"

// Stats by type, in insertion order; a missing stat is not the same as a stat of 0.
using StatDictionary = engine::OrderedMap<StatType, float>;
// A cached table handed out read-only: a holder keeps its copy alive across a cache reset.
using SharedStatDictionary = std::shared_ptr<const StatDictionary>;
