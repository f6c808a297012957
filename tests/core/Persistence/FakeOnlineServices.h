/*
 * Stands in for the online services in the persistence tests. Calls pass through Note, which adds
 * their text to one ordered list and then runs the test's hook. The awaited start-up steps go
 * through Step, which can fail by name and otherwise takes one frame, while the remaining calls
 * answer from the public fields and the document map.
 */
#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Services/OnlineServices.h"
#include "engine/tasks/Tasks.h"

// Online services that record every call in order and keep documents in memory. A test sets the answers first;
// `failing` names an awaited call that fails, `onCall` sees each call as it is made.
class FakeOnlineServices : public OnlineServices {
 public:
  std::vector<std::string> calls;
  std::map<std::pair<std::string, std::string>, CloudValue> documents;
  // The first value is the result code: 0 here, and 1 where a test plays a failed sign-in.
  FirebaseSignInResult signIn{0, "guest-1", ""};
  bool saveSucceeds = true;
  bool readFails = false;
  bool initFails = false;
  // Compared in Step alone, so it works for InitializeMediationAsync, InitializePurchasing and
  // FetchData. InitAsync has its own switch, initFails.
  std::string failing;
  std::function<void(const std::string&)> onCall;

  void MktTrackingInit() override { Note("MktTrackingInit"); }
  engine::Task<void> InitializeMediationAsync() override { return Step("InitializeMediationAsync"); }
  engine::Task<void> InitializePurchasing() override { return Step("InitializePurchasing"); }
  engine::Task<void> InitAsync() override {
    Note("InitAsync");
    if (initFails) throw std::runtime_error("backend start-up failed");
    co_return;
  }
  engine::Task<void> FetchData() override { return Step("FetchData"); }
  engine::Task<FirebaseSignInResult> LoginGuest() override {
    Note("LoginGuest");
    co_return signIn;
  }
  void TrackSessionStart(int n) override { Note("TrackSessionStart " + std::to_string(n)); }
  // Keeps two cases apart: a failed read gives no snapshot, while a missing document gives a
  // snapshot marked as not existing. The arguments are taken by value so that the coroutine owns
  // them.
  engine::Task<std::optional<DocumentSnapshot>> GetDocumentSnapshot(std::string collection, std::string id) override {
    Note("GetDocumentSnapshot " + collection + "/" + id);
    if (readFails) co_return std::nullopt;
    auto it = documents.find({collection, id});
    if (it == documents.end()) co_return DocumentSnapshot{false, {}};
    co_return DocumentSnapshot{true, it->second};
  }
  engine::Task<bool> SaveDocument(std::string collection, std::string id, CloudValue data) override {
    Note("SaveDocument " + collection + "/" + id);
    if (saveSucceeds) documents[{collection, id}] = std::move(data);
    co_return saveSucceeds;
  }

  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }

 private:
  // The call is listed before the hook runs, so the hook already finds it in `calls`.
  void Note(const std::string& call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
  // A failing step is still recorded, and it throws before the frame wait.
  engine::Task<void> Step(std::string name) {
    Note(name);
    if (name == failing) throw std::runtime_error(name + " failed");
    co_await engine::NextFrame();
  }
};
