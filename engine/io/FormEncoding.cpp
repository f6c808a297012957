/*
 * Builds form bodies by encoding each name and value separately, so an '&' or '=' inside the data
 * cannot be mistaken for the ones that join the fields.
 */
#include "engine/io/FormEncoding.h"

namespace engine {
namespace {

bool KeptAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
         c == '.' || c == '_';
}

}  // namespace

std::string FormEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so that bytes from 0x80 up give a valid digit index: 0xC3 becomes "%C3".
  for (unsigned char c : text) {
    if (KeptAsIs(c)) {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

std::string EncodeFormBody(const FormFields& fields) {
  std::string body;
  for (const FormField& field : fields) {
    if (!body.empty()) body.push_back('&');
    body += FormEncode(field.name);
    body.push_back('=');
    body += FormEncode(field.value);
  }
  return body;
}

}  // namespace engine
