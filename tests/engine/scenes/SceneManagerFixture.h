#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scenes/SceneManager.h"

namespace scenes_test {

using namespace engine;

// A controller that journals every hook as "<name>.<hook>" and counts its frames.
class Probe : public Controller {
 public:
  std::vector<std::string>* journal = nullptr;
  int frames = 0;
  int visits = 0;  // a field the manager's cache must keep between openings
  std::function<void(Probe&)> onSet, onShow, onKeyBack;
  // When set, hide animations wait for FinishHideAnimation().
  bool animatedHide = false;
  std::function<void()> pendingHide;

  void Note(const std::string& hook) {
    if (journal) journal->push_back(sceneName() + "." + hook);
  }
  void FinishHideAnimation() { std::exchange(pendingHide, {})(); }
  using Controller::OnKeyBack;

 protected:
  void OnCreated() override { Note("created"); }
  void OnStarted() override { Note("started"); }
  void OnSet(const SceneData& data) override {
    Note(data.HasValue() ? "set" : "set(none)");
    if (onSet) onSet(*this);
  }
  void OnShow() override {
    ++visits;
    Note("show");
    if (onShow) onShow(*this);
  }
  void OnHide() override { Note("hide"); }
  void OnKeyBack() override {
    Note("back");
    if (onKeyBack)
      onKeyBack(*this);
    else
      Controller::OnKeyBack();
  }
  void OnDestroy() override { Note("destroyed"); }
  void Update() override { ++frames; }
  void PlayHideAnimation(std::function<void()> done) override {
    if (animatedHide)
      pendingHide = std::move(done);
    else
      done();
  }
};

// A manager with probes registered under the given names; each probe gets a close button and a close panel.
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = GameObject::Create("Root")->AddComponent<SceneManager>();
    for (const char* name : {"Load", "Home", "Battle", "Event", "Top", "Confirm", "Reward", "Offer"}) Add(name);
  }
  void Add(const std::string& name) {
    manager->Register(name, [this](GameObject& root) {
      auto* p = root.AddComponent<Probe>();
      p->journal = &journal;
      p->closeButton = GameObject::Create("close", root.transform())->AddComponent<Button>();
      p->closePanel = GameObject::Create("panel", root.transform())->AddComponent<Button>();
      return p;
    });
  }
  Probe* Get(const std::string& name) const { return manager->Find<Probe>(name); }
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
  std::vector<std::string> PopupNames() const {
    std::vector<std::string> out;
    for (auto& p : manager->OpenPopups()) out.push_back(p.name);
    return out;
  }

  std::vector<std::string> journal;  // outlives the engine: controllers note their destruction
  Engine engine;
  SceneManager* manager = nullptr;
};

using Journal = std::vector<std::string>;

}  // namespace scenes_test
