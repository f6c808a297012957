#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "sdk/backend/DocumentStore.h"

struct sqlite3;

namespace sdk {

// The document database as one SQLite file. It enforces what the service's access rules would: a document may be
// read or written only by the account whose id is the document id, so a player reaches only their own documents.
// Names are validated and always bound as statement parameters. Reads and writes finish inline.
class SqliteDocumentStore : public IDocumentStore {
 public:
  static constexpr const char* FileName = "CloudDocuments.sqlite";
  // The id of the account signed in now; none while signed out.
  using SignedInUser = std::function<std::optional<std::string>()>;

  // An empty path keeps the documents in memory for this run. The file is opened on first use.
  SqliteDocumentStore(std::filesystem::path file, SignedInUser signedInUser);
  ~SqliteDocumentStore() override;
  SqliteDocumentStore(const SqliteDocumentStore&) = delete;
  SqliteDocumentStore& operator=(const SqliteDocumentStore&) = delete;

  engine::Task<std::optional<engine::json::Json>> GetAsync(std::string collection, std::string id) override;
  engine::Task<void> SetAsync(std::string collection, std::string id, engine::json::Json fields) override;

  std::optional<engine::json::Json> Get(const std::string& collection, const std::string& id);
  void Set(const std::string& collection, const std::string& id, const engine::json::Json& fields);

 private:
  void CheckAccess(const std::string& collection, const std::string& id) const;
  sqlite3* Db();

  std::filesystem::path file;
  SignedInUser signedInUser;
  sqlite3* db = nullptr;
};

}  // namespace sdk
