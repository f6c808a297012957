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
#include "services/Tracking/AnalyticsVocabulary.h"
#include "services/Tracking/Auth/FirebaseAppleService.h"
#include "services/Tracking/Auth/FirebaseGoogleService.h"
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

  // Waits between failed fetches: from the first, doubling up to the last, in real time.
  static constexpr int FirstFetchRetryMs = 1000;
  static constexpr int LastFetchRetryMs = 64000;

  bool IsInitialized() const { return _isInitialized; }
  bool GetConfigSuccess() const { return _getSuccessRemoteConfig; }
  // The key's activated value, else its default, else the empty text; the empty text without a started backend.
  std::string GetValueAsString(const std::string& key) const;
  // The same value as a whole number; 0 when it is not one.
  std::int64_t GetValueAsLong(const std::string& key) const;
  // The same value as a switch: "true", "1", "yes", "on" (any case) and their one-letter forms are true.
  bool GetValueAsBool(const std::string& key) const;

  // Start-up: the dependency check, then push messages, analytics, crash log, authentication, documents and remote
  // configuration, then the notification check. A failed check is logged with its status and sets up nothing; it
  // is not an error.
  engine::Task<void> InitAsync();
  // Fetches and activates the remote configuration, then checks the version gate. A failed attempt is tried again
  // after a real-time wait (1 s, doubling to 64 s); a call while a wait is pending cuts it short and starts over
  // from 1 s, and a call while an attempt is in flight leaves that attempt to finish.
  engine::Task<void> FetchData();
  // The forced-update gate: the panel when this version is below the remote minimum (or, before any fetch
  // succeeded, below the last minimum this installation met).
  engine::Task<void> CheckVersion();
  // Puts the update panel at the scene root, kept across screens; one panel at a time.
  static engine::Task<void> DisplayUpdateVersion(engine::CancellationToken token);
  // Sign-in through the provider services of the last start-up run (codes, never exceptions).
  engine::Task<FirebaseSignInResult> LoginGuest();
  engine::Task<FirebaseSignInResult> LoginGoogle(int authMethod, std::string googleWebClientId);
  engine::Task<FirebaseSignInResult> LoginApple(int authMethod);
  void OnAuthStateChanged();
  bool IsSignedIn() const;
  // The last accepted user has an account of that provider linked.
  bool IsAccountBinded(const std::string& providerId) const;
  bool IsGoogleBinded() const;
  bool IsFacebookBinded() const;
  bool IsAppleBinded() const;

  // Analytics. Nothing is sent before a successful start-up.
  void LogEvent(const std::string& eventName, const std::vector<sdk::AnalyticsParameter>& parameters);
  void LogUserProperties();
  void SetUserProperty(const std::string& name, const std::string& property);
  // One operation per event: it builds the event's parameters, in their order, and sends them through LogEvent.
  void TrackAdsImpression(double revenue, const std::string& placement);
  void TrackInterstitialAdsImpression(double revenue, const std::string& placement);
  void TrackBannerAdsRevenue(double revenue, const std::string& placement);
  void TrackBattleStart(int battleStart);
  void TrackBattleEndEvent(const std::string& battleType, const std::string& stageId, bool isWin, int playTime,
                           int bossRemainHp, int foodSpend, std::int64_t foodRemaining);
  void TrackSessionStart(int sessionStart);
  void TrackEarnResourceEvent(const std::string& itemCategory, const std::string& itemName, const std::string& itemId,
                              const std::string& source, const std::string& sourceId, std::int64_t value,
                              std::int64_t remainingValue);
  void TrackSpendResourceEvent(const std::string& itemCategory, const std::string& itemName, const std::string& itemId,
                               const std::string& source, const std::string& sourceId, std::int64_t value,
                               std::int64_t remainingValue);
  // Sends the amount without its sign.
  void TrackBuyResourceEvent(const std::string& itemCategory, const std::string& itemName, const std::string& itemId,
                             const std::string& source, const std::string& sourceId, std::int64_t value,
                             std::int64_t remainingValue);
  void TrackPurchaseClick(const std::string& productId);
  void TrackNotificationClick(const std::string& typeClick, const std::string& source);
  void TrackNotificationReceive(const std::string& typeClick, const std::string& source);
  void TrackAdsClick(const std::string& typeClick, const std::string& source);
  void TrackAdsReward(const std::string& source, const std::string& rewardType, std::int64_t rewardValue);
  void TrackBuildingEvent(const std::string& type, const std::string& buildingId, const std::string& buildingName,
                          int buildingLevel);
  void TrackCampingEvent(const std::string& teamHero, const std::string& location, const std::string& locationId,
                         float timeLapse, int bonusReward);
  void TrackDiedEvent(const std::string& teamHero, const std::string& location, const std::string& locationId);
  void TrackDungeonStartEvent(const std::string& dungeonId, const std::string& teamHero, int battleId);
  void TrackGachaEvent(std::int64_t totalSpend, const std::string& hero1, const std::string& hero2,
                       const std::string& hero3, int gachaLevel, int gachaExp, const std::string& hero0);
  void TrackHeroUpgradeEvent(const std::string& heroId, int heroLevel);
  void TrackLevelUpEvent(int playerLevel);
  void TrackLevelLocationEntry(const std::string& currentLocation);
  void TrackMissionCompleted(int missionId, const std::string& teamHero);
  void TrackOpenChest(const std::string& itemCategory, const std::string& itemName, std::int64_t value,
                      int bonusReward);
  // A type without a name is sent as the empty text.
  void TrackSkillTreeUpgradeEvent(FirebasePlayerUpgradeType upgradeType);
  void TrackTeleportEvent(const std::string& sourceLocation, const std::string& targetLocation);
  void TrackTutorialEvent(const std::string& step, const std::string& substep, int order, double timeLapse);
  void TrackingPurchaseData(const std::string& transaction, const std::string& productId);
  void TrackEvent(const std::string& eventName);
  void TrackButtonClick(const std::string& category, const std::string& name, int id);
  // Crash log. Each message gets the seconds since the application started. None of it runs in the editor.
  // The debug log, and the crash log too while the loading phase is marked.
  void RecordCrashlytics(const std::string& content);
  void StartLoading();
  void StopLoading();
  // The crash log alone.
  void LogCrashlytics(const std::string& content);
  // A non-fatal report.
  void LogException(const std::string& content);
  // Push messages and tokens: nothing is done with them.
  void OnMessageReceived(const sdk::PushMessage& message);
  void OnTokenReceived(const std::string& token);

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
  void RegisterPushHandlers();
  engine::Task<void> FetchOnce();
  engine::Task<void> RetryFetchData();
  static engine::Task<std::optional<DocumentSnapshot>> Read(sdk::IDocumentStore* database,
                                                            std::shared_ptr<const DocumentReference> reference);
  static engine::Task<bool> Write(sdk::IDocumentStore* database, std::shared_ptr<const DocumentReference> reference,
                                  CloudValue documentData);

  // Shared with the sign-ins under way, which a new start-up run's services must not cut short.
  std::shared_ptr<FirebaseGuestService> _guestService;
  std::shared_ptr<FirebaseGoogleService> _googleService;
  std::shared_ptr<FirebaseAppleService> _appleService;
  bool _isInitialized = false;
  bool _getSuccessRemoteConfig = false;
  bool _isStart = false;
  bool fetchInFlight = false;
  int fetchRetryMs = FirstFetchRetryMs;
  std::optional<engine::CancellationSource> fetchRetryWait;
  sdk::IDocumentStore* database = nullptr;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const DocumentReference>> _cachedDocRefs;
  engine::ListenerId authListener = 0;
  sdk::IPushMessaging* pushMessaging = nullptr;
  engine::ListenerId messageListener = 0;
  engine::ListenerId tokenListener = 0;
};

// The "show_limited_offer" event, sent when the record is made; it keeps nothing.
struct FirebaseShowLimitedOfferEvent {
  explicit FirebaseShowLimitedOfferEvent(const std::string& limitedOfferId);
};
