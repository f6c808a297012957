#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HttpUrl {
  std::string host;  // without the brackets of an IPv6 literal
  int port = 80;
  std::string target;  // path and query as given, "/" when the URL has neither
};

// Accepts only plain "http://host[:port][/path][?query]". Gives none, with the reason in *error, for any other
// scheme, a missing or malformed host or port, user info, a fragment, or a control character or space.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::string* error = nullptr);

}  // namespace engine
