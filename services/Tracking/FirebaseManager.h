#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Services/OnlineServices.h"
#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/device/Listeners.h"
#include "engine/tasks/Task.h"
#include "sdk/Sdk.h"
#include "services/Tracking/Auth/FirebaseGuestService.h"

// A document of the cloud database by collection and id.
struct DocumentReference {
  std::string Collection;
  std::string Id;
};

// The game's one facade over the backend SDK: start-up, remote configuration, guest sign-in, analytics events and
// the cloud documents.
class FirebaseManager : public PersistentMonoSingleton<FirebaseManager> {
 public:
  static constexpr int SessionTimeoutMinutes = 30;

  // The services of the backend, set by a successful start-up; null before it and after a failed one.
  sdk::IAuth* Auth = nullptr;
  std::shared_ptr<const sdk::AuthUser> User;  // the last signed-in user the change handler accepted
  sdk::DependencyStatus Status = sdk::DependencyStatus::UnavailableOther;
  sdk::IRemoteConfig* FirebaseRemoteConfig = nullptr;

  bool IsInitialized() const { return _isInitialized; }
  bool GetConfigSuccess() const { return _getSuccessRemoteConfig; }

  // Start-up: the dependency check, then analytics, crash log, authentication, documents and remote
  // configuration. A failed check is logged with its status and sets up nothing; it is not an error.
  engine::Task<void> InitAsync();
  // Fetches and activates the remote configuration; a failed attempt starts a new one at the next scheduler run.
  engine::Task<void> FetchData();
  engine::Task<FirebaseSignInResult> LoginGuest();
  void OnAuthStateChanged();
  bool IsSignedIn() const;

  // Analytics. Nothing is sent before a successful start-up.
  void LogEvent(const std::string& eventName, const std::vector<sdk::AnalyticsParameter>& parameters);
  void LogUserProperties();
  void SetUserProperty(const std::string& name, const std::string& property);
  void TrackSessionStart(int sessionStart);
  void TrackEarnResourceEvent(const std::string& itemCategory, const std::string& itemName, const std::string& itemId,
                              const std::string& source, const std::string& sourceId, std::int64_t value,
                              std::int64_t remainingValue);
  // The message to the debug log, with the seconds since the application started.
  void RecordCrashlytics(const std::string& content);

  // Cloud documents. Each throws std::logic_error before the database is started.
  void FirebaseFirestoreInitialized(sdk::DependencyStatus status);
  std::shared_ptr<const DocumentReference> Document(const std::string& collectionName, const std::string& documentId);
  // None when the read failed (logged).
  engine::Task<std::optional<DocumentSnapshot>> GetDocumentSnapshot(const std::string& collectionName,
                                                                    const std::string& documentId);
  // False when the write failed (logged).
  engine::Task<bool> SaveDocument(const std::string& collectionName, const std::string& documentId,
                                  CloudValue documentData);

 protected:
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void FirebaseCrashlyticsInitialized();
  void FirebaseAuthInitialized();
  void FirebaseRemoteConfigInitialized();
  void SetDefault();
  engine::Task<void> RetryFetchData();
  static engine::Task<std::optional<DocumentSnapshot>> Read(sdk::IDocumentStore* database,
                                                            std::shared_ptr<const DocumentReference> reference);
  static engine::Task<bool> Write(sdk::IDocumentStore* database, std::shared_ptr<const DocumentReference> reference,
                                  CloudValue documentData);

  std::unique_ptr<FirebaseGuestService> _guestService;
  bool _isInitialized = false;
  bool _getSuccessRemoteConfig = false;
  sdk::IDocumentStore* database = nullptr;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const DocumentReference>> _cachedDocRefs;
  engine::ListenerId authListener = 0;
};
