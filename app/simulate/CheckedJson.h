#pragma once
#include <cstdint>
#include <string>

#include "engine/io/Json.h"

// Members of a results line, read with their range checked: a forged or damaged file is refused, never wrapped into
// another value. Each throws std::runtime_error naming the member.
std::int64_t WholeMember(const engine::json::Json& object, const char* key, std::int64_t low, std::int64_t high);
float SecondsMember(const engine::json::Json& object, const char* key);
std::string TextMember(const engine::json::Json& object, const char* key);
