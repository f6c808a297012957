#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"

// The process-wide world the fuzz targets run in, made on first use: an engine, a fixed device clock (2024-03-01
// 12:00 UTC), a silent log and the shipped design tables, so rules that read tables and the clock work as at start-up.
engine::Engine& FuzzWorld();

// The fuzzer's bytes as text.
inline std::string FuzzText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
