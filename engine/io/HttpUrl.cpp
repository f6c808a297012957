/*
 * Cuts a plain http URL into host, port and target with string views, copying text only into the
 * result. The scheme goes first, then everything up to the first slash or question mark is the
 * authority and the remainder is the target. Host, port and target are checked in that order, and
 * the first failure ends the parse through Reject.
 */
#include "engine/io/HttpUrl.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::optional<HttpUrl> Reject(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }
bool IsIpv6Char(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }
bool IsUnsafeTargetChar(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '#'; }

}  // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::string* error) {
  constexpr std::string_view kScheme = "http://";
  if (url.size() < kScheme.size() || !std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
      }))
    return Reject(error, "only http:// URLs are supported");
  std::string_view rest = url.substr(kScheme.size());
  // With neither character present the find gives npos, which min turns into the full length,
  // leaving an empty target. "host:81?q=1" splits into "host:81" and "?q=1".
  std::size_t targetStart = std::min(rest.find_first_of("/?"), rest.size());
  std::string_view authority = rest.substr(0, targetStart);
  std::string_view target = rest.substr(targetStart);

  HttpUrl result;
  std::optional<std::string_view> portText;
  if (!authority.empty() && authority.front() == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return Reject(error, "unclosed IPv6 address");
    std::string_view address = authority.substr(1, close - 1);
    if (address.empty() || !std::all_of(address.begin(), address.end(), IsIpv6Char))
      return Reject(error, "bad IPv6 address");
    result.host = address;
    std::string_view after = authority.substr(close + 1);
    if (!after.empty() && after.front() != ':') return Reject(error, "bad text after the IPv6 address");
    if (!after.empty()) portText = after.substr(1);
  } else {
    std::size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostChar)) return Reject(error, "bad host name");
    result.host = host;
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (portText) {
    // Five digits at most keep std::stoi from overflowing: "99999" still converts and then fails
    // the range check below. Signs and spaces are refused here.
    if (portText->empty() || portText->size() > 5 || !std::all_of(portText->begin(), portText->end(), IsDigit))
      return Reject(error, "bad port");
    result.port = std::stoi(std::string(*portText));
    if (result.port < 1 || result.port > 65535) return Reject(error, "port out of range");
  }
  if (std::any_of(target.begin(), target.end(), IsUnsafeTargetChar))
    return Reject(error, "the path holds a space, control character or fragment");
  // A request target must start with a slash, so "?q=1" becomes "/?q=1".
  result.target = target.empty() || target.front() == '?' ? "/" + std::string(target) : std::string(target);
  return result;
}

}  // namespace engine
