/*
 * Puts a headless game together and runs it as a phone would. The constructor prepares the
 * process-wide state (random source, device clock, settings, simulated services) and then builds
 * the first scene, in an order where later steps use what earlier ones set. Step moves the engine,
 * and the simulated clock with it once the home screen has been reached. Away, Focus and Quit
 * raise the application's focus, pause and quit events between frames.
 */
#include "app/HostSession.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "core/Data/Crypto/RijndaelCryptoAlgorithm.h"
#include "core/Data/DataPersistenceManager.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Settings/BuildSettings.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceClock.h"
#include "engine/io/HttpClient.h"
#include "popups/PopupsScreens.h"
#include "screens/HomeScreens.h"
#include "screens/ModesScreens.h"
#include "sdk/Sdk.h"
#include "services/OnlineServicesFacade.h"
#include "services/PushNotification/KTRPushNotificationService.h"
#include "startup/LoadDataScene.h"
#include "startup/RootScene.h"

namespace {

// Returns the settings file's fault, empty when it reads.
std::string ConfigureDevice(const HostOptions& options) {
  auto& app = engine::Application::Current();
  // Made absolute, so a later change of the working directory does not move the saves.
  app.persistentDataPath = std::filesystem::absolute(options.dataDir).lexically_normal().string();
  if (!options.assetsDir.empty()) engine::ContentLoader::Current().SetAssetsRoot(options.assetsDir);
  if (!options.configFile.empty()) BuildSettings::SetFile(options.configFile);
  RijndaelCryptoAlgorithm::ResetKey();  // read from the settings this run names
  try {
    app.version = BuildSettings::Read("applicationVersion");
    app.identifier = BuildSettings::Read("applicationIdentifier");
  } catch (const BuildSettings::Error& e) {
    // The start-up would fail later on a setting it needs, with a cause far from the file's fault.
    return e.what();
  }
  return "";
}

// Has to run after ConfigureDevice, because the simulated store's file is placed in the
// persistentDataPath set there. Ads and store are replaced by new objects, while sign-in adjusts
// the one already registered.
void ScriptSdks(const SdkOptions& options) {
  auto& registry = sdk::Sdk::Current();
  auto ads = std::make_shared<sdk::SimAdsSdk>();
  ads->fills = options.adsReady;
  registry.Set<sdk::IAdsSdk>(ads);
  auto store = std::make_shared<sdk::SimStoreSdk>(
      std::filesystem::path(engine::Application::Current().persistentDataPath) / sdk::SimStoreSdk::FileName);
  store->available = options.storeReady;
  using Answer = SdkOptions::StoreAnswer;
  // An answer still empty here buys. A sub-command that wants the sheet must therefore call
  // SheetUnlessAnswered on its options before it creates the session.
  switch (options.storeAnswer.value_or(Answer::Buy)) {
    case Answer::Sheet:
      store->purchaseSheet = true;
      break;
    case Answer::Buy:
      break;
    case Answer::Cancel:
      store->unqueued = sdk::SimStoreSdk::Failed(sdk::PurchaseFailureReason::UserCancelled);
      break;
    case Answer::Fail:
      store->unqueued = sdk::SimStoreSdk::Failed(sdk::PurchaseFailureReason::PaymentDeclined);
      break;
    case Answer::Defer:
      store->unqueued = sdk::SimStoreSdk::Deferred();
      break;
  }
  registry.Set<sdk::IStoreSdk>(store);
  // The cast to a reference throws std::bad_cast if the registered sign-in is not the simulated
  // one.
  auto& auth = dynamic_cast<sdk::SimAuth&>(registry.Get<sdk::IAuth>());
  if (options.signInFails) auth.anonymousOutcome = sdk::SimAuth::Outcome::AuthError;
}

RootScene* BuildFirstScene() {
  auto* root = engine::GameObject::Create("RootScene")->AddComponent<RootScene>();
  RegisterHomeScreens(*root);
  RegisterModesScreens(*root);
  RegisterPopupsScreens(*root);
  // Before the backend start-up asks for the notification service, so it is the game's, with its reminder kinds.
  engine::GameObject::Create("KTRPushNotificationService")->AddComponent<KTRPushNotificationService>();
  engine::GameObject::Create("DataPersistenceManager")->AddComponent<DataPersistenceManager>();
  return root;
}

}  // namespace

// The hour matters beyond the first day: AutoPlayer::EndOfDay takes its time of day, 08:00 UTC, as
// the start of each later session. A session that ends at 09:30 is followed by one at 08:00 the
// next day, 22.5 hours on.
HostSession::UtcTime FixedClockStart() {
  return std::chrono::sys_days(std::chrono::year(2026) / 1 / 1) + std::chrono::hours(8);
}

HostSession::HostSession(const HostOptions& options, std::optional<UtcTime> clockStart, OutsideRequests requests)
    : requests(requests), pacer(options.realtime) {
  // Seeded before the services and the scene are built, so a random draw made while building them
  // already follows the seed.
  engine::Random::InitState(options.seed);
  if (clockStart) {
    engine::DeviceClock::Current().SetFake(*clockStart);
    simulatedClock = true;
  }
  // A fault is kept instead of thrown, and construction goes on; StartupFailure reports it before
  // a frame has run.
  settingsFailure = ConfigureDevice(options);
  ScriptSdks(options.sdk);
  RegisterOnlineServices();
  rootScene = BuildFirstScene();
}

HostSession::~HostSession() = default;

void HostSession::Step(float dt) {
  // Polls every millisecond. The wait also ends when work has been posted to the engine, even if
  // other requests are still in flight, so that the step below can take it up.
  if (requests == OutsideRequests::Awaited)
    while (engine::HttpClient::InFlight() > 0 && !host.HasPostedWork())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  host.Step(dt);
  // Tested before reachedHome is updated below, so the frame that reaches the home screen does not
  // move the clock. Play begins at exactly the start time, however many frames the loading took.
  if (reachedHome && simulatedClock)
    engine::DeviceClock::Current().Advance(
        std::chrono::duration_cast<engine::DeviceClock::Duration>(std::chrono::duration<float>(dt)));
  // Set once and not cleared when the player leaves the home screen: AtHome means that it has been
  // reached, not that it is showing now.
  if (!reachedHome && rootScene->CurrentScreenName() == SceneName::HomeScene) reachedHome = true;
  if (requests == OutsideRequests::Paced)
    pacer.AfterFrame(host.time().realtimeSinceStartup, engine::HttpClient::InFlight() > 0);
}

// The order of the events counts: whatever reacts to the loss of focus or the pause still sees the
// old time, and whatever reacts to the return sees the new one. On the system clock, which cannot
// be moved, the call does nothing.
void HostSession::Away(std::chrono::seconds duration) {
  if (!simulatedClock) return;
  auto& app = engine::Application::Current();
  app.RaiseFocus(false);
  app.RaisePause(true);
  engine::DeviceClock::Current().Advance(duration);
  // The frame deltas stay as they were, so nothing that counts them runs a day at once; the game clock reads the
  // real-time counter.
  host.time().realtimeSinceStartup += static_cast<double>(duration.count());
  app.RaisePause(false);
  app.RaiseFocus(true);
}

// The settings fault comes first because it is known before the loading screen exists. After that,
// a missing loading screen or an unfinished start-up gives an empty text, so empty does not mean
// success.
std::string HostSession::StartupFailure() const {
  if (!settingsFailure.empty()) return settingsFailure;
  auto* loading = rootScene->Find<LoadDataScene>(std::string(SceneName::LoadingScene));
  if (!loading || !loading->CurrentStartup().IsCompleted()) return {};
  // Result is called only for the exception it throws when the start-up failed, whose text is the
  // cause.
  try {
    loading->CurrentStartup().Result();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

bool HostSession::StartUp(std::string& failure) {
  // Far beyond the outside requests' time-outs: a start-up still running then has hung.
  constexpr float kLongestStartUp = 600;
  while (!reachedHome) {
    // Asked before each step, so an unreadable settings file returns without running a frame.
    if (failure = StartupFailure(); !failure.empty()) return false;
    Step();
    if (host.time().unscaledTime > kLongestStartUp) {
      failure =
          "the home screen did not show within " + std::to_string(static_cast<int>(kLongestStartUp)) + " game seconds";
      return false;
    }
  }
  return true;
}

int HostSession::Quit() {
  // The remembered status keeps a second call from raising the events and saving again.
  if (quitStatus) return *quitStatus;
  // A phone's application loses focus before it closes; the reminders are scheduled then.
  engine::Application::Current().RaiseFocus(false);
  engine::Application::Current().RaiseQuit();
  // Read after RaiseQuit, since the list is about the save which that runs. Without a persistence
  // manager the list stays empty and the status is 0.
  if (auto* persistence = DataPersistenceManager::Instance()) unsaved = persistence->UnsavedRecords();
  for (const std::string& record : unsaved) std::cerr << "lanebattle: not saved: " << record << "\n";
  quitStatus = unsaved.empty() ? 0 : 3;
  return *quitStatus;
}

// The way back mirrors the way out: the pause is lifted before focus returns. Unlike Away, this
// moves no clock, so it works with the system clock too.
void HostSession::Focus(bool focused) {
  auto& app = engine::Application::Current();
  if (focused) {
    app.RaisePause(false);
    app.RaiseFocus(true);
  } else {
    app.RaiseFocus(false);
    app.RaisePause(true);
  }
}

bool HostSession::Focused() const { return engine::Application::Current().isFocused(); }
