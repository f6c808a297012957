#include <gtest/gtest.h>
#include <sqlite3.h>

#include "fixtures/TempDir.h"
#include "sdk/backend/SqliteDocumentStore.h"

namespace {
using engine::json::Json;
using sdk::DocumentStoreError;
using sdk::SqliteDocumentStore;
using Code = DocumentStoreError::Code;

struct Signed {
  std::optional<std::string> user = "player-1";
  SqliteDocumentStore::SignedInUser Source() {
    return [this] { return user; };
  }
};

Code ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const DocumentStoreError& e) {
    return e.code();
  }
  ADD_FAILURE() << "no DocumentStoreError";
  return Code::Unavailable;
}

TEST(DocumentIdTest, AcceptsOnlyShortNamesOfTheSafeCharacters) {
  struct Case {
    std::string id;
    bool valid;
  };
  const Case cases[] = {
      {"player_info", true},
      {"aB3-_.:x", true},
      {std::string(128, 'a'), true},
      {"", false},
      {std::string(129, 'a'), false},
      {".", false},
      {"..", false},
      {"a/b", false},
      {"a b", false},
      {"x'; DROP TABLE d;--", false},
      {"caf\xc3\xa9", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(sdk::IsValidDocumentId(c.id), c.valid) << c.id;
}

TEST(SqliteDocumentStoreTest, WholeDocumentsSurviveReopeningTheFile) {
  fixtures::TempDir dir;
  Signed signedIn;
  Json doc = {{"_id", "player-1"}, {"resources", {{"0", 5}}}, {"language", "en"}};
  {
    SqliteDocumentStore store(dir / "docs.sqlite", signedIn.Source());
    EXPECT_FALSE(store.Get("player_info", "player-1").has_value());
    store.Set("player_info", "player-1", {{"old", true}});
    store.Set("player_info", "player-1", doc);  // overwrite, no merge
  }
  SqliteDocumentStore reopened(dir / "docs.sqlite", signedIn.Source());
  auto read = reopened.Get("player_info", "player-1");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, doc);
  EXPECT_FALSE(read->contains("old"));
  EXPECT_EQ(engine::json::Dump(*read), engine::json::Dump(doc));  // member order kept
  EXPECT_FALSE(reopened.Get("player_info_event", "player-1").has_value());
}

TEST(SqliteDocumentStoreTest, OnlyTheSignedInAccountReachesItsDocument) {
  Signed signedIn;
  SqliteDocumentStore store({}, signedIn.Source());
  store.Set("player_info", "player-1", {{"_id", "player-1"}});
  EXPECT_EQ(ErrorOf([&] { store.Set("player_info", "player-2", {{"_id", "player-2"}}); }), Code::PermissionDenied);
  EXPECT_EQ(ErrorOf([&] { store.Get("player_info", "player-2"); }), Code::PermissionDenied);
  signedIn.user = "player-2";
  EXPECT_EQ(ErrorOf([&] { store.Get("player_info", "player-1"); }), Code::PermissionDenied);
  EXPECT_FALSE(store.Get("player_info", "player-2").has_value());  // never written
  signedIn.user.reset();
  EXPECT_EQ(ErrorOf([&] { store.Get("player_info", "player-2"); }), Code::PermissionDenied);
}

TEST(SqliteDocumentStoreTest, RefusesBadNamesAndFieldsBeforeTouchingTheFile) {
  Signed signedIn;
  signedIn.user = "x'; DROP TABLE documents;--";
  SqliteDocumentStore store({}, signedIn.Source());
  EXPECT_EQ(ErrorOf([&] { store.Set("player_info", *signedIn.user, Json::object()); }), Code::InvalidArgument);
  signedIn.user = "p";
  EXPECT_EQ(ErrorOf([&] { store.Set("player info", "p", Json::object()); }), Code::InvalidArgument);
  EXPECT_EQ(ErrorOf([&] { store.Set("player_info", "p", Json::array()); }), Code::InvalidArgument);
}

TEST(SqliteDocumentStoreTest, DamagedStorageIsAnErrorNotAnEmptyDocument) {
  fixtures::TempDir dir;
  Signed signedIn;
  {
    SqliteDocumentStore store(dir / "docs.sqlite", signedIn.Source());
    store.Set("player_info", "player-1", {{"a", 1}});
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "docs.sqlite").string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE documents SET fields = '{broken'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  SqliteDocumentStore store(dir / "docs.sqlite", signedIn.Source());
  EXPECT_EQ(ErrorOf([&] { store.Get("player_info", "player-1"); }), Code::Unavailable);

  dir.Write("notadb.sqlite", "this is not a database file, just text that is long enough to be read as a header");
  SqliteDocumentStore notDb(dir / "notadb.sqlite", signedIn.Source());
  EXPECT_EQ(ErrorOf([&] { notDb.Get("player_info", "player-1"); }), Code::Unavailable);
}

}  // namespace
