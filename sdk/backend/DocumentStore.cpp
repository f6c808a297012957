/*
 * Checks names character by character; a single character outside the set rejects the whole text.
 */
#include "sdk/backend/DocumentStore.h"

#include <cctype>

namespace sdk {

bool IsValidDocumentId(std::string_view id) {
  if (id.empty() || id.size() > 128 || id == "." || id == "..") return false;
  for (char c : id) {
    // isalnum is undefined for negative values, which a plain char may hold.
    auto u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == ':')) return false;
  }
  return true;
}

}  // namespace sdk
