/*
 * Connects core code to the game's service singletons, so that core can start services, save
 * documents and track events without including their headers. Each override forwards one call to a
 * manager and keeps no state of its own; where the manager returns a task, that same task goes
 * back to the caller. The hooks set at registration work the same way: they look up their
 * singleton when they run, not when they are stored.
 */
#include "services/OnlineServicesFacade.h"

#include <memory>

#include "core/Data/RecordHooks.h"
#include "core/Scenes/TopScene.h"
#include "core/Services/OnlineServices.h"
#include "services/Cheat/CheatObject.h"
#include "services/InAppPurchase/IAPManager.h"
#include "services/Login/LoginService.h"
#include "services/Mediation/AdsManager.h"
#include "services/Rating/AttPermissionRequest.h"
#include "services/Tracking/FirebaseManager.h"
#include "services/Tracking/MktTrackingManager.h"

namespace {

class FacadeOnlineServices : public OnlineServices {
 public:
  void MktTrackingInit() override { MktTrackingManager::Instance()->Init(); }
  // Nothing is awaited here, so completion, result and any exception reach the caller just as the
  // manager's task delivers them.
  engine::Task<void> InitializeMediationAsync() override { return AdsManager::Instance()->InitializeMediationAsync(); }
  engine::Task<void> InitializePurchasing() override { return IAPManager::Instance()->InitializePurchasing(); }
  engine::Task<void> InitAsync() override { return FirebaseManager::Instance()->InitAsync(); }
  engine::Task<void> FetchData() override { return FirebaseManager::Instance()->FetchData(); }
  engine::Task<FirebaseSignInResult> LoginGuest() override { return FirebaseManager::Instance()->LoginGuest(); }
  void TrackSessionStart(int sessionStart) override { FirebaseManager::Instance()->TrackSessionStart(sessionStart); }
  engine::Task<std::optional<DocumentSnapshot>> GetDocumentSnapshot(std::string collectionName,
                                                                    std::string documentId) override {
    return FirebaseManager::Instance()->GetDocumentSnapshot(collectionName, documentId);
  }
  engine::Task<bool> SaveDocument(std::string collectionName, std::string documentId,
                                  CloudValue documentData) override {
    // The document is this call's own copy, so it is moved on rather than copied a second time.
    return FirebaseManager::Instance()->SaveDocument(collectionName, documentId, std::move(documentData));
  }
};

}  // namespace

void RegisterOnlineServices() {
  OnlineServices::Register(std::make_shared<FacadeOnlineServices>());
  // The hook receives the overlay's canvas and hangs its objects under it, so they belong to that
  // canvas.
  TopScene::AddServiceParts = [](engine::Transform& canvas) {
    CheatObject::Build(canvas);
    engine::GameObject::Create("AttPermissionRequest", &canvas)->AddComponent<AttPermissionRequest>();
  };
  // Asked afresh on each call, so the answer reflects the login state at that moment rather than
  // at registration.
  RecordHooks::DefaultAuthMethod = [] { return LoginService::Instance().GetDefaultAuthMethod(); };
  RecordHooks::TrackEarnResource = [](const std::string& category, const std::string& name, const std::string& id,
                                      const std::string& source, const std::string& sourceId, std::int64_t value,
                                      std::int64_t remaining) {
    FirebaseManager::Instance()->TrackEarnResourceEvent(category, name, id, source, sourceId, value, remaining);
  };
}
