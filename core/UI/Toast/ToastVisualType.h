/*
 * Numbers the toast kinds and lists their names; a new kind needs an enumerator, a table entry and
 * a larger array count.
 */
#pragma once
#include "engine/core/EnumNames.h"

enum class ToastVisualType { Reward = 0, Text = 1, Wave = 2, Quest = 3 };

template <>
struct engine::EnumNames<ToastVisualType> {
  static constexpr std::array<std::pair<ToastVisualType, std::string_view>, 4> values{{
      {ToastVisualType::Reward, "Reward"},
      {ToastVisualType::Text, "Text"},
      {ToastVisualType::Wave, "Wave"},
      {ToastVisualType::Quest, "Quest"},
  }};
};
