#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/tasks/Task.h"

namespace sdk {

class DocumentStoreError : public std::runtime_error {
 public:
  enum class Code { InvalidArgument, PermissionDenied, Unavailable };
  DocumentStoreError(Code code, const std::string& message) : std::runtime_error(message), errorCode(code) {}
  Code code() const { return errorCode; }

 private:
  Code errorCode;
};

// A collection name or document id: 1 to 128 letters, digits, '-', '_', '.' or ':', and not "." or "..".
bool IsValidDocumentId(std::string_view id);

// The backend's cloud document database: whole documents (JSON objects of fields) by collection and id.
class IDocumentStore {
 public:
  virtual ~IDocumentStore() = default;
  // The document's fields, none when there is no such document. Throws DocumentStoreError.
  virtual engine::Task<std::optional<engine::json::Json>> GetAsync(std::string collection, std::string id) = 0;
  // Replaces the whole document. Throws DocumentStoreError.
  virtual engine::Task<void> SetAsync(std::string collection, std::string id, engine::json::Json fields) = 0;
};

}  // namespace sdk
