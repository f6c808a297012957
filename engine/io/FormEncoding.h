#pragma once
#include <string>
#include <string_view>

#include "engine/io/HttpClient.h"

namespace engine {

// application/x-www-form-urlencoded: letters, digits and "*-._" stay, space becomes '+', every other byte %XX.
std::string FormEncode(std::string_view text);
// "name=value&name=value" in the fields' order.
std::string EncodeFormBody(const FormFields& fields);

}  // namespace engine
