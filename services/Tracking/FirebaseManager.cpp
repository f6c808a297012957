/*
 * Starts the backend and fronts its services for the rest of the game: sign-in, analytics, crash
 * log, remote config and cloud documents. InitAsync checks the dependencies, then attaches each
 * service and announces completion; until then events are dropped, config reads are empty and
 * document calls throw. Start-up may run again, so each step replaces what the previous run
 * registered. Remote config has its own loop of fetch, growing wait and retry, steered by
 * fetchInFlight and fetchRetryWait. Sign-in changes arrive through a listener that passes the user
 * id on to the other services.
 */
#include "services/Tracking/FirebaseManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "core/Data/Player.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/tasks/Tasks.h"
#include "services/Config/VersionService.h"
#include "services/Mediation/AdsManager.h"
#include "services/PushNotification/PushNotificationService.h"
#include "services/Tracking/Auth/FirebaseAuthUtils.h"
#include "services/Tracking/FirebaseRemoteConfigKey.h"
#include "services/Tracking/MktTrackingManager.h"

namespace {

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
  // bytes, hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

sdk::Sdk& Backend() { return sdk::Sdk::Current(); }

}  // namespace

void FirebaseManager::OnDestroy() {
  // The registered callbacks capture this, so they must be gone before the object is. Both
  // pointers are null if start-up never got as far as setting them.
  if (Auth) Auth->RemoveStateChangedListener(authListener);
  if (pushMessaging) {
    pushMessaging->RemoveMessageReceivedListener(messageListener);
    pushMessaging->RemoveTokenReceivedListener(tokenListener);
  }
}

engine::Task<void> FirebaseManager::InitAsync() {
  auto token = GetCancellationTokenOnDestroy();
  // Cleared first, so during a repeated start-up LogEvent and SetUserProperty drop their input
  // until the dependency check has passed again.
  _isInitialized = false;
  // Replacing the services doesn't disturb a login in progress, since the login methods hold their
  // own shared pointer.
  _guestService = std::make_shared<FirebaseGuestService>();
  _googleService = std::make_shared<FirebaseGoogleService>();
  _appleService = std::make_shared<FirebaseAppleService>();
  Status = co_await engine::WithCancellation(Backend().Get<sdk::IBackend>().CheckAndFixDependenciesAsync(), token);
  // Leaving here on a first start keeps Auth, database and FirebaseRemoteConfig null. Logins then
  // answer with a failure code, and the notification check below doesn't run, so reminders stay
  // off.
  if (Status != sdk::DependencyStatus::Available) {
    engine::Debug::LogError("[FIREBASE] Could not resolve all dependencies: " + engine::EnumToString(Status));
    co_return;
  }
  // Set before the completion notice, so observers of that notice can already log events.
  _isInitialized = true;
  RecordCrashlytics("[FIREBASE] Initialize done");
  RegisterPushHandlers();
  auto& analytics = Backend().Get<sdk::IAnalytics>();
  analytics.SetAnalyticsCollectionEnabled(true);
  analytics.SetSessionTimeoutDuration(std::chrono::minutes(SessionTimeoutMinutes));
  FirebaseCrashlyticsInitialized();
  FirebaseAuthInitialized();
  FirebaseFirestoreInitialized(Status);
  // Comes before the notice, so observers can read config values, at least the defaults.
  FirebaseRemoteConfigInitialized();
  NotificationCenter::Instance().Post(NT::FirebaseInitComplete);
  PushNotificationService::Instance()->CheckNotification();
}

void FirebaseManager::RegisterPushHandlers() {
  // Each start-up replaces the handlers of the one before, so a message is handled once.
  if (pushMessaging) {
    pushMessaging->RemoveMessageReceivedListener(messageListener);
    pushMessaging->RemoveTokenReceivedListener(tokenListener);
  }
  // Listener ids belong to the object that issued them, so the old ones are removed before the
  // pointer changes.
  pushMessaging = &Backend().Get<sdk::IPushMessaging>();
  messageListener =
      pushMessaging->AddMessageReceivedListener([this](const sdk::PushMessage& m) { OnMessageReceived(m); });
  tokenListener = pushMessaging->AddTokenReceivedListener([this](const std::string& t) { OnTokenReceived(t); });
}

void FirebaseManager::OnMessageReceived(const sdk::PushMessage&) {}
void FirebaseManager::OnTokenReceived(const std::string&) {}

void FirebaseManager::FirebaseCrashlyticsInitialized() {
  auto& crashLog = Backend().Get<sdk::ICrashLog>();
  crashLog.SetCollectionEnabled(true);
  // Uncaught exceptions are still reported, but as non-fatal.
  crashLog.SetReportUncaughtExceptionsAsFatal(false);
}

void FirebaseManager::FirebaseAuthInitialized() {
  // Each start-up replaces the handler of the one before, so a sign-in change is handled once.
  if (Auth) Auth->RemoveStateChangedListener(authListener);
  Auth = &Backend().Get<sdk::IAuth>();
  authListener = Auth->AddStateChangedListener([this] { OnAuthStateChanged(); });
  // Called directly because a user kept from an earlier run may already be present without a
  // change to report. Should the listener fire as well, the second pass finds the same user and
  // sends nothing again.
  OnAuthStateChanged();
}

void FirebaseManager::FirebaseFirestoreInitialized(sdk::DependencyStatus) {
  // Reads and writes under way hold their own reference and database pointer, so clearing the
  // cache leaves them intact.
  _cachedDocRefs.clear();
  database = &Backend().Get<sdk::IDocumentStore>();
}

void FirebaseManager::FirebaseRemoteConfigInitialized() {
  FirebaseRemoteConfig = &Backend().Get<sdk::IRemoteConfig>();
  SetDefault();
}

std::string FirebaseManager::GetValueAsString(const std::string& key) const {
  return FirebaseRemoteConfig ? FirebaseRemoteConfig->GetValue(key) : std::string();
}

// Accepts only text that is a decimal integer from end to end: "42" gives 42, while "42 ", "+5",
// "4.2", empty text and values beyond 64 bits give 0. A caller can't tell a stored 0 from an
// unreadable value.
std::int64_t FirebaseManager::GetValueAsLong(const std::string& key) const {
  std::string text = GetValueAsString(key);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Compares the whole text without regard to case: "TRUE" and "Yes" are true, while "2", " true"
// and an empty or unset value are false.
bool FirebaseManager::GetValueAsBool(const std::string& key) const {
  static constexpr std::string_view truths[] = {"1", "true", "t", "yes", "y", "on"};
  std::string text = Lower(GetValueAsString(key));
  return std::find(std::begin(truths), std::end(truths), text) != std::end(truths);
}

void FirebaseManager::SetDefault() {
  try {
    // A failure is only logged, so start-up continues to its completion notice.
    FirebaseRemoteConfig->SetDefaults(FirebaseRemoteConfigKey::GetDefault());
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
}

// Asks for a fetch now, whatever the retry loop is doing. The wait length goes back to its first
// value even when a fetch is already running, so a failure of that one is retried soon. In that
// case the call returns before the running fetch ends, so its return doesn't mean the values are
// fresh.
engine::Task<void> FirebaseManager::FetchData() {
  if (!FirebaseRemoteConfig) co_return;
  fetchRetryMs = FirstFetchRetryMs;
  // Cancelling comes before the reset: the waiting chain listens to this source and would
  // otherwise sleep on and fetch a second time.
  if (fetchRetryWait) fetchRetryWait->Cancel();  // that chain ends; this call fetches now
  fetchRetryWait.reset();
  if (fetchInFlight) co_return;
  co_await FetchOnce();
}

// Makes one attempt. Success is announced; failure starts a wait for the next attempt in the
// background, so the awaiting caller gets control back after this attempt.
engine::Task<void> FirebaseManager::FetchOnce() {
  auto token = GetCancellationTokenOnDestroy();
  bool fetched = false;
  fetchInFlight = true;
  try {
    co_await engine::WithCancellation(FirebaseRemoteConfig->FetchAsync(), token);
    // Fetched values take effect only once activated, so success needs both steps.
    co_await engine::WithCancellation(FirebaseRemoteConfig->ActivateAsync(), token);
    fetched = true;
  } catch (const engine::OperationCanceled&) {
    // Cancellation is caught ahead of the general handler so that it doesn't start a retry; the
    // flag is cleared because the lines below are skipped.
    fetchInFlight = false;
    throw;
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[FIREBASE] Remote config fetch failed: ") + e.what());
  }
  // Must be clear before the retry wait begins. Otherwise a FetchData call during that wait would
  // cancel it, see a fetch in flight and return, leaving nobody fetching.
  fetchInFlight = false;
  if (!fetched) {
    // Detached, so attempts during a long offline spell don't pile up as coroutines awaiting each
    // other.
    RetryFetchData().Forget();
    co_return;
  }
  // A separate block, since an exception from an observer is no reason to fetch again.
  try {
    // Set before CheckVersion, which reads it to choose between the remote and the local rule.
    _getSuccessRemoteConfig = true;
    NotificationCenter::Instance().Post(NT::RemoteConfigFetchComplete);
    CheckVersion().Forget();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
}

engine::Task<void> FirebaseManager::RetryFetchData() {
  // Offline, every attempt fails at once: waiting keeps that from costing a fetch per frame.
  const int waitMs = fetchRetryMs;
  // The wait just taken uses the old value; the doubled one serves the next failure. With a first
  // wait of 1000 ms and a cap of 5000, say, the waits would be 1000, 2000, 4000, 5000, 5000.
  fetchRetryMs = std::min(fetchRetryMs * 2, LastFetchRetryMs);
  fetchRetryWait.emplace();
  // Either source ends the wait: the facade being destroyed, or FetchData taking over.
  auto wait = engine::CancellationSource::CreateLinked(GetCancellationTokenOnDestroy(), fetchRetryWait->Token());
  try {
    co_await engine::Delay(waitMs, engine::DelayType::Real, wait.Token());
  } catch (const engine::OperationCanceled&) {
    co_return;  // a new fetch took over, or the facade is gone
  }
  // Done only when the wait ran its course. A cancelled chain leaves the member alone, because by
  // then it may be empty or belong to a newer chain.
  fetchRetryWait.reset();
  co_await FetchOnce();
}

// Shows the update panel only when the version rules don't let the player postpone; otherwise
// nothing appears.
engine::Task<void> FirebaseManager::CheckVersion() {
  bool mustUpdate =
      _getSuccessRemoteConfig ? !VersionService::IsCanUpdateLater() : !VersionService::IsCanUpdateLaterLocal();
  if (mustUpdate) co_await DisplayUpdateVersion(GetCancellationTokenOnDestroy());
}

engine::Task<void> FirebaseManager::DisplayUpdateVersion(engine::CancellationToken token) {
  const std::string key(Constants::UPDATE_VERSION_POPUP);
  auto panelTemplate = co_await engine::ContentLoader::Current().LoadTemplateAsync(key, token);
  // Searched after the load, not before, because two gates can be loading at once. No wait lies
  // between this test and the instantiation, so a second gate can't slip in between.
  if (engine::Engine::Current().scene().Find(key)) co_return;  // a gate of an earlier start-up run showed it
  engine::GameObject* panel = panelTemplate->Instantiate();
  panel->transform()->localPosition = {0, 0, 0};
  // The gate often answers while the loading screen is up; the next screen must not take the panel with it.
  panel->keepAcrossScreens = true;
  // Activated last, with position and screen survival already set.
  panel->SetActive(true);
}

engine::Task<FirebaseSignInResult> FirebaseManager::LoginGuest() {
  // Lets a login be called before InitAsync. It then returns a failure code rather than crashing,
  // since the service finds no started authentication.
  if (!_guestService) _guestService = std::make_shared<FirebaseGuestService>();
  // The local copy keeps the service alive across the wait if a new start-up replaces the member.
  auto service = _guestService;
  co_return co_await service->LoginGuest();
}

engine::Task<FirebaseSignInResult> FirebaseManager::LoginGoogle(int authMethod, std::string googleWebClientId) {
  if (!_googleService) _googleService = std::make_shared<FirebaseGoogleService>();
  auto service = _googleService;
  co_return co_await service->LoginGoogle(authMethod, std::move(googleWebClientId));
}

engine::Task<FirebaseSignInResult> FirebaseManager::LoginApple(int authMethod) {
  if (!_appleService) _appleService = std::make_shared<FirebaseAppleService>();
  auto service = _appleService;
  co_return co_await service->LoginApple(authMethod);
}

bool FirebaseManager::IsSignedIn() const { return Auth && Auth->CurrentUser(); }

// Answers from User, the user last recorded by OnAuthStateChanged, without asking Auth; before the
// first recorded sign-in it's false.
bool FirebaseManager::IsAccountBinded(const std::string& providerId) const {
  if (!User) return false;
  const auto& providers = User->ProviderIds;
  return std::find(providers.begin(), providers.end(), providerId) != providers.end();
}

bool FirebaseManager::IsGoogleBinded() const { return IsAccountBinded(FirebaseAuthConstant::GOOGLE_AUTH_PROVIDER); }
bool FirebaseManager::IsFacebookBinded() const { return IsAccountBinded(FirebaseAuthConstant::FACEBOOK_AUTH_PROVIDER); }
bool FirebaseManager::IsAppleBinded() const { return IsAccountBinded(FirebaseAuthConstant::APPLE_AUTH_PROVIDER); }

void FirebaseManager::OnAuthStateChanged() {
  auto current = Auth ? Auth->CurrentUser() : nullptr;
  // No change of user, so the ids aren't sent again.
  if (current == User) {
    RecordCrashlytics("[FIREBASE] Signed in");
    return;
  }
  if (IsSignedIn()) {
    User = current;
    const std::string& id = User->UserId;
    engine::Debug::Log("[FIREBASE AUTH] Signed in ID = " + id);
    RecordCrashlytics("[FIREBASE] Signed in");
    Backend().Get<sdk::IAnalytics>().SetUserId(id);
    Backend().Get<sdk::ICrashLog>().SetUserId(id);
    AdsManager::Instance()->SetUserId(id);
    // Goes to analytics directly, so the id keeps its letter case; SetUserProperty would lower it.
    Backend().Get<sdk::IAnalytics>().SetUserProperty(FirebaseUserProperty::PLAYER_ID, id);
  } else if (User) {
    engine::Debug::Log("[FIREBASE AUTH] Signed out ID = " + User->UserId);
  }
}

namespace {

// At 3.5 seconds "[LOADING] Start Loading" becomes "[LOADING] Start Loading (elapsed=3.5s)".
std::string WithElapsed(const std::string& content) {
  std::ostringstream message;
  message << content << " (elapsed=" << engine::Time::realtimeSinceStartup() << "s)";
  return message.str();
}

bool InEditor() { return engine::Application::Current().isEditor; }

}  // namespace

// Writes to the local log in any case, but to the crash log only outside the editor and between
// StartLoading and StopLoading. LogCrashlytics is the way to reach the crash log at other times.
void FirebaseManager::RecordCrashlytics(const std::string& content) {
  std::string message = WithElapsed(content);
  engine::Debug::Log(message);
  if (!InEditor() && _isStart) Backend().Get<sdk::ICrashLog>().Log(message);
}

void FirebaseManager::StartLoading() {
  RecordCrashlytics("[LOADING] Start Loading");
  // Set after the message, so the start line of a first loading goes to the local log alone.
  _isStart = true;
}

void FirebaseManager::StopLoading() {
  RecordCrashlytics("[LOADING] Finish Loading");
  // Cleared after the message, so the finish line still reaches the crash log.
  _isStart = false;
}

void FirebaseManager::LogCrashlytics(const std::string& content) {
  if (!InEditor()) Backend().Get<sdk::ICrashLog>().Log(WithElapsed(content));
}

void FirebaseManager::LogException(const std::string& content) {
  if (!InEditor()) Backend().Get<sdk::ICrashLog>().RecordException(content);
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::vector<sdk::AnalyticsParameter>& parameters) {
  // Events before a successful start-up are dropped, not queued.
  if (!_isInitialized) return;
  // Properties go first so the event is recorded against the player's current values.
  LogUserProperties();
  Backend().Get<sdk::IAnalytics>().LogEvent(eventName, parameters);
}

void FirebaseManager::LogUserProperties() {
  // Without loaded player data the properties are skipped, but LogEvent still sends its event.
  if (!_isInitialized || !Player::Instance().userInfo) return;
  UserInfo& user = Player::CurrentUser();
  std::int64_t coin = user.GetResource(ResourceID::Coin);
  std::int64_t gem = user.GetResource(ResourceID::Gem);
  MktTrackingManager::Instance()->SetPropertyFirebase();
  using P = FirebaseUserProperty;
  SetUserProperty(P::PLAYER_ID, user.GuestPlayerId);
  SetUserProperty(P::ONLINE_TIME, std::to_string(user.Tracking.OnlineTime));
  SetUserProperty(P::AGE, std::to_string(user.CurPlayerAgeIndex));
  SetUserProperty(P::CREATED_TIME, std::to_string(TimeConstant::TotalSecond(user.Tracking.CreatedTime)));
  SetUserProperty(P::QUEST_COUNT, std::to_string(user.Tracking.QuestCount));
  SetUserProperty(P::MAX_STAGE, std::to_string(user.HighestEnemyAgeIndex));
  SetUserProperty(P::IAP_COUNT, std::to_string(user.Tracking.IAPCount));
  SetUserProperty(P::IAA_COUNT, std::to_string(user.Tracking.IAACount));
  SetUserProperty(P::REMAINING_GOLD, std::to_string(coin));
  SetUserProperty(P::REMAINING_GEM, std::to_string(gem));
}

// Lowers the value as well as the name: "AbC12" is sent as "abc12". Values whose case matters
// can't go through here.
void FirebaseManager::SetUserProperty(const std::string& name, const std::string& property) {
  if (!_isInitialized) return;
  Backend().Get<sdk::IAnalytics>().SetUserProperty(Lower(name), Lower(property));
}

// Builds and caches the address of a document without contacting the database, so it also succeeds
// for a document that doesn't exist.
std::shared_ptr<const DocumentReference> FirebaseManager::Document(const std::string& collectionName,
                                                                   const std::string& documentId) {
  if (!database) throw std::logic_error("the cloud document database is not started");
  // Indexing inserts an empty pointer on the first request for a pair; the next line fills it, and
  // later requests share that object.
  auto& reference = _cachedDocRefs[{collectionName, documentId}];
  if (!reference) reference = std::make_shared<const DocumentReference>(DocumentReference{collectionName, documentId});
  return reference;
}

engine::Task<std::optional<DocumentSnapshot>> FirebaseManager::GetDocumentSnapshot(const std::string& collectionName,
                                                                                   const std::string& documentId) {
  // This method isn't a coroutine, so an unstarted database throws at the call itself, before
  // there is a task. Failures of the read arrive as an empty result instead.
  auto reference = Document(collectionName, documentId);
  return Read(database, std::move(reference));
}

engine::Task<bool> FirebaseManager::SaveDocument(const std::string& collectionName, const std::string& documentId,
                                                 CloudValue documentData) {
  auto reference = Document(collectionName, documentId);
  // Write gets everything it needs as arguments and uses no member, so replacing or clearing
  // members doesn't affect it.
  return Write(database, std::move(reference), std::move(documentData));
}

// Has three outcomes: no value when the read failed, a snapshot marked false when the document
// doesn't exist, and one marked true with its fields. Callers should keep the first two apart, or
// a lost connection looks like a new player.
engine::Task<std::optional<DocumentSnapshot>> FirebaseManager::Read(
    sdk::IDocumentStore* db, std::shared_ptr<const DocumentReference> reference) {
  std::optional<CloudValue> fields;
  try {
    fields = co_await db->GetAsync(reference->Collection, reference->Id);
  } catch (const std::exception& e) {
    // Offline or refused: no document for the caller, but not silently.
    engine::Debug::LogError("[FIREBASE] Reading " + reference->Collection + "/" + reference->Id +
                            " failed: " + e.what());
    co_return std::nullopt;
  }
  if (!fields) co_return DocumentSnapshot{false, {}};
  co_return DocumentSnapshot{true, std::move(*fields)};
}

engine::Task<bool> FirebaseManager::Write(sdk::IDocumentStore* db, std::shared_ptr<const DocumentReference> reference,
                                          CloudValue documentData) {
  try {
    // The data is moved into the call, so after a failure it's no longer here to send again; a
    // caller that wants to retry needs its own copy.
    co_await db->SetAsync(reference->Collection, reference->Id, std::move(documentData));
  } catch (const std::exception& e) {
    engine::Debug::LogError("[FIREBASE] Writing " + reference->Collection + "/" + reference->Id +
                            " failed: " + e.what());
    co_return false;
  }
  co_return true;
}
