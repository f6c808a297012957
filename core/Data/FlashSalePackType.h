#pragma once

#include "engine/core/EnumNames.h"

// Unique offers are keyed by pack id, Purple and Gold rune offers by rune id.
enum class FlashSalePackType : int {
  Unique = 0,
  Purple = 1,
  Gold = 2,
};

template <>
struct engine::EnumNames<FlashSalePackType> {
  static constexpr std::array<std::pair<FlashSalePackType, std::string_view>, 3> values{{
      {FlashSalePackType::Unique, "Unique"},
      {FlashSalePackType::Purple, "Purple"},
      {FlashSalePackType::Gold, "Gold"},
  }};
};
