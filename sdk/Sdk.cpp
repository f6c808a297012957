#include "sdk/Sdk.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "sdk/backend/SqliteDocumentStore.h"

namespace sdk {
namespace {

// A file of the data folder; empty (memory only) while the host has set no data folder.
std::filesystem::path DataFile(const char* name) {
  const std::string& folder = engine::Application::Current().persistentDataPath;
  // Joining an empty folder with the name would give a relative path, hence a file in the working
  // directory.
  return folder.empty() ? std::filesystem::path() : std::filesystem::path(folder) / name;
}

}  // namespace

Sdk& Sdk::Current() { return engine::Engine::Current().Service<Sdk>(); }

std::shared_ptr<IBackend> Sdk::MakeSimulated(std::type_identity<IBackend>) { return std::make_shared<SimBackend>(); }
std::shared_ptr<IAnalytics> Sdk::MakeSimulated(std::type_identity<IAnalytics>) {
  return std::make_shared<SimAnalytics>(DataFile(SimAnalytics::FileName));
}
std::shared_ptr<ICrashLog> Sdk::MakeSimulated(std::type_identity<ICrashLog>) { return std::make_shared<SimCrashLog>(); }
std::shared_ptr<IRemoteConfig> Sdk::MakeSimulated(std::type_identity<IRemoteConfig>) {
  return std::make_shared<SimRemoteConfig>(DataFile(SimRemoteConfig::FileName));
}
std::shared_ptr<IAuth> Sdk::MakeSimulated(std::type_identity<IAuth>) {
  return std::make_shared<SimAuth>(DataFile(SimAuth::FileName), DataFile(SimAuth::AccountsFileName));
}
std::shared_ptr<IDocumentStore> Sdk::MakeSimulated(std::type_identity<IDocumentStore>) {
  // Asks whichever authentication service is in use at the moment of each access.
  return std::make_shared<SqliteDocumentStore>(DataFile(SqliteDocumentStore::FileName),
                                               []() -> std::optional<std::string> {
                                                 // Get makes the simulated IAuth here if none has
                                                 // been used or set yet.
                                                 auto user = Sdk::Current().Get<IAuth>().CurrentUser();
                                                 // Also keeps the dereference below from running on
                                                 // an empty result.
                                                 if (!user) return std::nullopt;
                                                 return user->UserId;
                                               });
}
// The object must be owned by a shared_ptr: SimAdsSdk posts its callbacks through weak_from_this,
// which is empty otherwise, and they would all be dropped.
std::shared_ptr<IAdsSdk> Sdk::MakeSimulated(std::type_identity<IAdsSdk>) { return std::make_shared<SimAdsSdk>(); }
std::shared_ptr<IStoreSdk> Sdk::MakeSimulated(std::type_identity<IStoreSdk>) {
  return std::make_shared<SimStoreSdk>(DataFile(SimStoreSdk::FileName));
}
std::shared_ptr<IAttributionSdk> Sdk::MakeSimulated(std::type_identity<IAttributionSdk>) {
  return std::make_shared<SimAttributionSdk>();
}
std::shared_ptr<ISocialSdk> Sdk::MakeSimulated(std::type_identity<ISocialSdk>) {
  return std::make_shared<SimSocialSdk>();
}
// Starts out reporting haptics as supported; clear `supported` to script a device without them.
std::shared_ptr<IHapticsSdk> Sdk::MakeSimulated(std::type_identity<IHapticsSdk>) {
  return std::make_shared<SimHapticsSdk>();
}

std::shared_ptr<IPushMessaging> Sdk::MakeSimulated(std::type_identity<IPushMessaging>) {
  return std::make_shared<SimPushMessaging>();
}

std::shared_ptr<IGoogleSignIn> Sdk::MakeSimulated(std::type_identity<IGoogleSignIn>) {
  return std::make_shared<SimGoogleSignIn>();
}
std::shared_ptr<IAppleSignIn> Sdk::MakeSimulated(std::type_identity<IAppleSignIn>) {
  return std::make_shared<SimAppleSignIn>();
}
std::shared_ptr<ILocalNotifications> Sdk::MakeSimulated(std::type_identity<ILocalNotifications>) {
  return std::make_shared<SimLocalNotifications>(DataFile(SimLocalNotifications::FileName));
}

std::shared_ptr<IReviewSdk> Sdk::MakeSimulated(std::type_identity<IReviewSdk>) {
  return std::make_shared<SimReviewSdk>();
}

std::shared_ptr<IClipboard> Sdk::MakeSimulated(std::type_identity<IClipboard>) {
  return std::make_shared<SimClipboard>();
}

}  // namespace sdk
