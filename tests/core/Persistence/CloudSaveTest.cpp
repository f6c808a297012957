/*
 * Runs the persistence manager against the real online facades and a simulated backend, to check
 * what a cloud save writes and what a cloud load accepts. Each test starts signed in as a guest;
 * BindAccount then moves it to an account, which a save requires. CloudSave and CloudLoad start
 * the manager's task and step the engine until it completes. StoredDocument reads the backend
 * directly, so a test can tell what was really stored from what the manager reports.
 */
#include <gtest/gtest.h>

#include "core/Persistence/ManagerFixture.h"
#include "rules/Stat/StatHelper.h"
#include "sdk/Sdk.h"
#include "services/OnlineServicesFacade.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

// The persistence manager over the real facades and the simulated backend: a signed-in user and the SQLite store.
class CloudSaveTest : public ManagerTest {
 protected:
  // The base fixture has already registered the fake services, so the real ones have to be
  // registered before Initialize makes its first online call. The guest id is awaited because the
  // tests compare against it.
  CloudSaveTest() {
    RegisterOnlineServices();
    Initialize();
    engine.StepUntil([&] { return !User().GuestPlayerId.empty(); });
  }
  // Both steps are needed: the backend checks the signed-in account, while the records are stored
  // under the player's bound id. If the two differ, the store refuses the access.
  void BindAccount(const std::string& id) {
    auth().SignInWithAccount(id, "Ann", "google.com");
    Player::FillPlayerId(id, 10);
  }
  // The reference cast throws std::bad_cast if the registered auth is not the simulated one.
  sdk::SimAuth& auth() { return dynamic_cast<sdk::SimAuth&>(sdk::Sdk::Current().Get<sdk::IAuth>()); }
  std::optional<CloudValue> StoredDocument(const std::string& collection, const std::string& id) {
    return sdk::Sdk::Current().Get<sdk::IDocumentStore>().GetAsync(collection, id).Result();
  }
  bool CloudSave() {
    auto save = manager->ForceSaveGameDataToFirestore();
    engine.StepUntil([&] { return save.IsCompleted(); });
    return save.Result();
  }
  // True when the main record was replaced.
  bool CloudLoad() {
    auto load = manager->LoadGameDataToFirestore();
    engine.StepUntil([&] { return load.IsCompleted(); });
    return load.Result();
  }
};

TEST_F(CloudSaveTest, BothRecordsMakeTheRoundTripThroughTheDocumentStore) {
  EXPECT_EQ(User().GuestPlayerId, auth().CurrentUser()->UserId);
  BindAccount("acc-1");
  User().SetResource(ResourceID::Coin, 500);
  User().IsMusicOn = false;
  Player::CurrentUserEvent().CurPlayerAgeIndex = 3;
  EXPECT_TRUE(CloudSave());
  auto stored = StoredDocument("player_info", "acc-1");
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["_id"], "acc-1");
  ASSERT_TRUE(StoredDocument("player_info_event", "acc-1").has_value());

  // Values differing from the saved ones show that what is read afterwards came from the
  // documents.
  User().SetResource(ResourceID::Coin, 1);
  Player::CurrentUserEvent().CurPlayerAgeIndex = 1;
  const UserInfo* before = &User();
  auto cachedStats = StatHelper::GetAllBonusStat();
  // Two calls in a row agree, so a different result after the load is due to the load and not to
  // the call itself.
  ASSERT_EQ(StatHelper::GetAllBonusStat(), cachedStats);
  EXPECT_TRUE(CloudLoad());
  EXPECT_NE(&User(), before);                             // replaced whole
  EXPECT_NE(StatHelper::GetAllBonusStat(), cachedStats);  // computed again from the loaded records
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 500);
  EXPECT_TRUE(User().IsMusicOn);  // the constructor's value: the document does not carry it
  EXPECT_EQ(Player::CurrentUserEvent().CurPlayerAgeIndex, 3);
  EXPECT_EQ(User().BindingPlayerId, "acc-1");
}

TEST_F(CloudSaveTest, WithoutABoundAccountNothingIsWritten) {
  // The guest id alone is not enough to save: the call reports false and no document appears under
  // that id either.
  EXPECT_FALSE(CloudSave());
  EXPECT_FALSE(StoredDocument("player_info", User().GuestPlayerId).has_value());
  // The load reads under the guest id: no document, nothing replaced.
  const UserInfo* before = &User();
  CloudLoad();
  EXPECT_EQ(&User(), before);
}

TEST_F(CloudSaveTest, ADocumentOfAnotherAccountIsRefused) {
  BindAccount("acc-1");
  auto& store = sdk::Sdk::Current().Get<sdk::IDocumentStore>();
  UserInfo foreign;
  // The document lies under acc-1 but names acc-9 inside. It is written straight to the store,
  // since a save by the manager would carry the player's own id.
  foreign.BindingPlayerId = "acc-9";
  foreign.SetResource(ResourceID::Coin, 999);
  store.SetAsync("player_info", "acc-1", ToCloudDocument(foreign)).Result();
  UserInfoEvent event;
  event.BindingPlayerId = "acc-1";
  event.CurPlayerAgeIndex = 4;
  store.SetAsync("player_info_event", "acc-1", ToCloudDocument(event)).Result();

  const UserInfo* before = &User();
  // CloudLoad reports on the main record alone, so it is false here even though the event record
  // is taken over.
  EXPECT_FALSE(CloudLoad()) << "the event record alone is not the progress";
  EXPECT_EQ(&User(), before);
  EXPECT_NE(User().GetResource(ResourceID::Coin), 999);
  EXPECT_EQ(Player::CurrentUserEvent().CurPlayerAgeIndex, 4);  // a valid document counts on its own
}

TEST_F(CloudSaveTest, TheStoreRefusesAnotherAccountsDocumentAndSaysSo) {
  BindAccount("acc-1");
  User().BindingPlayerId = "acc-2";  // not the signed-in account
  log.Clear();
  EXPECT_FALSE(CloudSave());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[FIREBASE] Writing player_info/acc-2 failed"));
  // The save must not fall back to the signed-in account's id when the bound id is refused.
  EXPECT_FALSE(StoredDocument("player_info", "acc-1").has_value());

  CloudLoad();  // reads under acc-2: refused, logged, nothing replaced
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[FIREBASE] Reading player_info/acc-2 failed"));
  EXPECT_EQ(User().BindingPlayerId, "acc-2");
}

TEST_F(CloudSaveTest, DocumentReferencesAreCachedByCollectionAndId) {
  FirebaseManager& firebase = *FirebaseManager::Instance();
  // A cache key made by plain joining would clash: "player_info" with "x_y" and "player_info_x"
  // with "y" both give "player_info_x_y".
  auto a = firebase.Document("player_info", "x_y");
  EXPECT_EQ(firebase.Document("player_info", "x_y"), a);
  EXPECT_NE(firebase.Document("player_info_event", "x_y"), a);
  // Ids joined with "_" stay apart.
  EXPECT_NE(firebase.Document("player_info_x", "y"), a);
}

}  // namespace
