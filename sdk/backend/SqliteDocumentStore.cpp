/*
 * Stores JSON documents as text rows of one SQLite table keyed by collection and id. The async
 * methods do their work synchronously through Get and Set, which first check access, then obtain
 * the connection from Db, then prepare, bind and step one statement. The connection is opened on
 * first use and kept until destruction. Failures of SQLite surface as DocumentStoreError with the
 * code Unavailable.
 */
#include "sdk/backend/SqliteDocumentStore.h"

#include <sqlite3.h>

#include <memory>

namespace sdk {
namespace {

using Code = DocumentStoreError::Code;

// The message is copied out of the connection before unwinding finalizes any statement.
[[noreturn]] void Unavailable(sqlite3* db, const std::string& what) {
  throw DocumentStoreError(Code::Unavailable, what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

// Finalizes on every way out, including exceptions; sqlite3_close refuses to close a connection
// that still has open statements.
struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) Unavailable(db, "cannot prepare statement");
  return Statement(raw);
}

// Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite take its own copy, so the text need
// not outlive the call.
void Bind(sqlite3* db, sqlite3_stmt* s, int index, const std::string& text) {
  if (sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Unavailable(db, "cannot bind parameter");
}

}  // namespace

SqliteDocumentStore::SqliteDocumentStore(std::filesystem::path f, SignedInUser user)
    : file(std::move(f)), signedInUser(std::move(user)) {}

SqliteDocumentStore::~SqliteDocumentStore() {
  if (db) sqlite3_close(db);
}

engine::Task<std::optional<engine::json::Json>> SqliteDocumentStore::GetAsync(std::string collection, std::string id) {
  co_return Get(collection, id);
}

engine::Task<void> SqliteDocumentStore::SetAsync(std::string collection, std::string id, engine::json::Json fields) {
  Set(collection, id, fields);
  co_return;
}

// A user reaches only the document whose id equals their own user id, in whichever collection.
// Without a callback or a signed-in user everything is refused. Names are checked first, so a
// malformed one reports InvalidArgument even while signed out.
void SqliteDocumentStore::CheckAccess(const std::string& collection, const std::string& id) const {
  if (!IsValidDocumentId(collection)) throw DocumentStoreError(Code::InvalidArgument, "invalid collection name");
  if (!IsValidDocumentId(id)) throw DocumentStoreError(Code::InvalidArgument, "invalid document id");
  auto user = signedInUser ? signedInUser() : std::nullopt;
  if (!user || *user != id)
    throw DocumentStoreError(Code::PermissionDenied, "missing or insufficient permissions for " + collection);
}

std::optional<engine::json::Json> SqliteDocumentStore::Get(const std::string& collection, const std::string& id) {
  // Comes before Db, so a refused call neither opens nor creates the database.
  CheckAccess(collection, id);
  sqlite3* d = Db();
  Statement s = Prepare(d, "SELECT fields FROM documents WHERE collection = ?1 AND id = ?2");
  Bind(d, s.get(), 1, collection);
  Bind(d, s.get(), 2, id);
  int rc = sqlite3_step(s.get());
  // Collection and id form the primary key, so there is at most one row and a single step is
  // enough.
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) Unavailable(d, "cannot read document");
  // The pointer belongs to the statement and stays valid only until it is stepped again or
  // finalized, so parsing happens while s is alive.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
  std::string error;
  auto fields = engine::json::TryParse(text ? text : "", &error);
  if (!fields || !fields->is_object())
    throw DocumentStoreError(Code::Unavailable,
                             "stored document is damaged: " + (error.empty() ? "not an object" : error));
  return fields;
}

void SqliteDocumentStore::Set(const std::string& collection, const std::string& id, const engine::json::Json& fields) {
  CheckAccess(collection, id);
  if (!fields.is_object()) throw DocumentStoreError(Code::InvalidArgument, "a document is a map of fields");
  std::string text = engine::json::Dump(fields);
  sqlite3* d = Db();
  // A row with the same key is replaced whole: fields missing from the new document are gone, not
  // merged.
  Statement s = Prepare(d, "INSERT OR REPLACE INTO documents (collection, id, fields) VALUES (?1, ?2, ?3)");
  Bind(d, s.get(), 1, collection);
  Bind(d, s.get(), 2, id);
  Bind(d, s.get(), 3, text);
  if (sqlite3_step(s.get()) != SQLITE_DONE) Unavailable(d, "cannot write document");
}

// The member is set only after both the open and the schema succeed, so after a failure the next
// call tries again from the start.
sqlite3* SqliteDocumentStore::Db() {
  if (db) return db;
  // With no file the documents live in memory and vanish when the connection closes.
  std::string path = ":memory:";
  if (!file.empty()) {
    std::error_code ec;
    // The error code is ignored because a folder that could not be made shows up as a failed open
    // below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    path = file.string();
  }
  sqlite3* opened = nullptr;
  if (sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails. It holds the error text,
    // which is copied first, and it must still be closed; closing null does nothing.
    std::string message = opened ? sqlite3_errmsg(opened) : "out of memory";
    sqlite3_close(opened);
    throw DocumentStoreError(Code::Unavailable, "cannot open " + path + ": " + message);
  }
  // Runs on every first use, so an existing table and its rows must be left as they are.
  const char* schema =
      "CREATE TABLE IF NOT EXISTS documents ("
      "collection TEXT NOT NULL, id TEXT NOT NULL, fields TEXT NOT NULL, PRIMARY KEY (collection, id))";
  if (sqlite3_exec(opened, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::string message = sqlite3_errmsg(opened);
    sqlite3_close(opened);
    throw DocumentStoreError(Code::Unavailable, "cannot prepare " + path + ": " + message);
  }
  db = opened;
  return db;
}

}  // namespace sdk
