#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"

namespace engine {

// Builds a controller's hierarchy under `root` (created inactive, named after the scene) and returns the controller,
// which must sit on root or below it.
using ControllerFactory = std::function<Controller*(GameObject& root)>;

// The screen and popup stack. Screens form a stack whose top is the current screen; a menu layer stays above all
// screens; popups stack above both in opening order. Controllers are registered by name and made on first use.
//
// - ShowScreen replaces the whole stack: open popups are dismissed (their OnHide runs, their "closed" callbacks do
//   not: the flow that opened them is over), the screens of the stack are hidden, and it is a screen change: root
//   objects not kept across screens are destroyed at the end of the frame.
// - PushScreen hides the current screen and opens the new one over it; popups stay open.
// - GoBack(name) dismisses popups, pops the screens above `name` and shows it again (OnShow without OnSet: it is
//   uncovered, not opened).
// - Popups: ShowPopup opens one on top (a popup that is already open is closed first, then opened again on top);
//   Close closes the top one; HandleBackKey runs the top popup's OnKeyBack, else the current screen's.
//
// A controller is made (factory, OnCreated) before anything else changes, so an unknown name or a failing factory
// logs an error and leaves screens and popups as they were.
//
// Subclass it for the game's root: OnFirstSceneLoaded runs once, on the manager's first frame.
class SceneManager : public Component {
 public:
  struct OpenPopup {
    std::string name;
    SceneData data;
  };

  // The manager of the current engine, or null when there is none.
  static SceneManager* Instance();

  void Register(const std::string& name, ControllerFactory factory);
  bool IsRegistered(const std::string& name) const;

  // Each returns the opened controller, or null when the name is not registered or its factory failed.
  Controller* ShowScreen(const std::string& name, SceneData data = {});
  Controller* PushScreen(const std::string& name, SceneData data = {});
  // False (and nothing changes) when `name` is not in the screen stack.
  bool GoBack(const std::string& name);
  bool IsInStack(const std::string& name) const;

  Controller* ShowMenu(const std::string& name, SceneData data = {});
  void HideMenu();

  Controller* ShowPopup(const std::string& name, SceneData data = {}, std::function<void()> onActive = {},
                        std::function<void()> onClosed = {});
  // Closes the top popup: its hide animation unless `immediately`, then OnHide, deactivation, its "closed"
  // callback. The task completes when all of that has run (at once when no popup is open).
  void Close(bool immediately = false) { CloseAsync(immediately).Forget(); }
  Task<void> CloseAsync(bool immediately = false);
  // Closes this popup wherever it sits in the stack.
  Task<void> ClosePopup(Controller& popup, bool immediately = false);
  // The device's back key.
  void HandleBackKey();

  // Queries.
  std::string CurrentScreenName() const;
  Controller* CurrentScreen() const;
  std::vector<std::string> ScreenStack() const;  // bottom first
  std::string CurrentMenuName() const;
  std::vector<OpenPopup> OpenPopups() const;  // in opening order, the top one last
  Controller* TopPopup() const;
  bool IsPopupOpen(const std::string& name) const;
  // The cached controller of `name`, or null before its first open.
  Controller* Find(const std::string& name) const;
  template <class T>
  T* Find(const std::string& name) const {
    return dynamic_cast<T*>(Find(name));
  }

 protected:
  virtual void OnFirstSceneLoaded() {}
  void Awake() override;
  void Start() override;

 private:
  struct Entry {
    ControllerFactory factory;
    Handle<Controller> controller;
  };
  struct PopupSlot {
    Handle<Controller> controller;
    std::function<void()> onClosed;
  };
  Controller* Prepare(const std::string& name, SceneLayer layer);
  bool Open(Controller& c, SceneData data);
  bool IsOpen(const Controller& c) const;
  void Uncover(Controller& c);
  static void Hide(Controller& c);
  void DismissPopups();
  Transform* LayerRoot(SceneLayer layer);

  std::map<std::string, Entry> registry;
  std::vector<Handle<Controller>> screens;
  std::vector<PopupSlot> popups;
  Handle<Controller> menu;
  Handle<GameObject> screenLayer, menuLayer, popupLayer;
  std::uint64_t nextSerial = 1;
};

}  // namespace engine
