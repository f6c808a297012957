#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/Data/Records/CloudDocument.h"
#include "core/Services/FirebaseSignInResult.h"
#include "engine/tasks/Task.h"

// A document read from the cloud database; Exists is false for an id without a document.
struct DocumentSnapshot {
  bool Exists = false;
  CloudValue Data;
};

// What the start-up and the persistence code need of the online services, whose facades sit above core. The
// services register their implementation at start-up (tests register fakes); each operation is the facade's of
// the same name.
class OnlineServices {
 public:
  virtual ~OnlineServices() = default;

  // The loading screen's first visit.
  virtual void MktTrackingInit() = 0;
  virtual engine::Task<void> InitializeMediationAsync() = 0;
  virtual engine::Task<void> InitializePurchasing() = 0;

  // The persistence start-up.
  virtual engine::Task<void> InitAsync() = 0;
  virtual engine::Task<void> FetchData() = 0;
  virtual engine::Task<FirebaseSignInResult> LoginGuest() = 0;
  virtual void TrackSessionStart(int sessionStart) = 0;

  // Cloud documents. Both throw std::logic_error while the backend has not started.
  virtual engine::Task<std::optional<DocumentSnapshot>> GetDocumentSnapshot(std::string collectionName,
                                                                            std::string documentId) = 0;
  virtual engine::Task<bool> SaveDocument(std::string collectionName, std::string documentId,
                                          CloudValue documentData) = 0;

  // The registered implementation of the current engine; throws std::logic_error when none is registered.
  static OnlineServices& Current();
  static void Register(std::shared_ptr<OnlineServices> services);
};
