#pragma once
#include "core/Data/Records/DeviceJson.h"
#include "engine/core/Math.h"

// An integer 2D vector as the JSON array [x, y]; null reads as (0, 0), fewer than two numbers is an error.
template <>
struct JsonCodec<engine::Vector2Int> {
  static void Write(Json& out, const engine::Vector2Int& v) { out = Json::array({v.x, v.y}); }
  static void Read(const Json& in, engine::Vector2Int& v) {
    if (in.is_null()) {
      v = {};
      return;
    }
    if (!in.is_array() || in.size() < 2) throw RecordFormatError("expected an array of two integers");
    v = {ReadJson<int>(in[0]), ReadJson<int>(in[1])};
  }
};
