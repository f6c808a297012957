#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneData.h"
#include "engine/ui/Button.h"

namespace engine {

class SceneManager;

enum class SceneLayer { Screen, Menu, Popup };

// Base of every screen, menu and popup that the SceneManager opens by name. The manager keeps one controller per
// name from its first open on, so its fields survive between openings.
//
// Hooks, in the order the manager calls them:
//   OnCreated()     once, after the factory built the still inactive object (close controls already wired)
//                   -- the object is activated on every open: its widgets' Awake / OnEnable run --
//   OnStarted()     once, on the first open
//   OnSet(data)     once per open; data.HasValue() is false when the opener gave none
//   OnShow()        each time it becomes visible: every open, and a screen uncovered again
//   Update()        the component's own, every frame while shown (a hidden controller's object is inactive)
//   OnHide()        each time it stops being visible, before its object is deactivated; only after an OnShow
//   OnKeyBack()     the device's back key (top popup, else the current screen), and a popup's close controls
//   OnDestroy()     the component's own, when the object goes with the manager or the engine
// A popup that is opened with callbacks gets "became active" after OnShow and its show animation, and "closed"
// after OnHide.
class Controller : public Component {
 public:
  const std::string& sceneName() const { return name; }
  SceneLayer layer() const { return sceneLayer; }
  bool IsShown() const { return shown; }
  // The data of the current open (or the last one).
  const SceneData& data() const { return openData; }
  SceneManager* manager() const { return owner.Get(); }
  // The object the manager made for this controller (the factory built everything under it).
  GameObject* root() const { return rootObject.Get(); }

  // Optional controls of a popup, set by the factory; clicking either runs OnKeyBack.
  Handle<Button> closeButton;
  Handle<Button> closePanel;
  void SetCloseControlsActive(bool active);
  void SetCloseControlsInteractable(bool interactable);

 protected:
  virtual void OnCreated() {}
  virtual void OnStarted() {}
  virtual void OnSet(const SceneData& data) { (void)data; }
  virtual void OnShow() {}
  virtual void OnHide() {}
  // By default a popup closes itself (animated); a screen or a menu does nothing.
  virtual void OnKeyBack();
  // A popup's opening and closing transitions: call `done` once they are over. Both finish at once by default.
  virtual void PlayShowAnimation(std::function<void()> done) { done(); }
  virtual void PlayHideAnimation(std::function<void()> done) { done(); }

 private:
  friend class SceneManager;
  std::string name;
  SceneLayer sceneLayer = SceneLayer::Screen;
  Handle<SceneManager> owner;
  Handle<GameObject> rootObject;
  SceneData openData;
  bool started = false;
  bool shown = false;
  std::uint64_t openSerial = 0;         // which open a late animation callback belongs to
  std::function<void()> finishClosing;  // set while the hide animation runs; a new open finishes it first
};

}  // namespace engine
