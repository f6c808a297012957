/*
 * Opens, stacks and hides controllers on three layers: a stack of screens, one menu and a list of
 * popups. The show calls go through Prepare, which builds a controller on first use and reuses it
 * later, then through Open, which runs its hooks. Hide and Uncover change visibility without
 * counting as a new open. Hooks and callbacks may close or destroy controllers, so the code keeps
 * Handles and checks them again after calling out. A serial number per open lets late callbacks
 * notice that they belong to an earlier one.
 */
#include "engine/scenes/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/ScreenCover.h"

namespace engine {
namespace {
Handle<SceneManager> instance;

// The root counts as being under itself, so a factory may put the controller directly on the
// object it was given.
bool IsUnder(const GameObject* go, const GameObject* root) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

// A popup covers what lies below it: its root is a backdrop the size of the screen, and its close panel fills the
// screen too, as its first child, under its contents: a tap beside them closes it.
void LayOutPopupCover(Controller& c) {
  if (c.layer() == SceneLayer::Popup) BlockScreen(*c.root());
  if (Button* panel = c.closePanel.Get()) {
    FillScreen(*panel->gameObject());
    panel->transform()->SetAsFirstSibling();
  }
}

// A task that is already finished, so a close request that finds nothing to close can still be
// awaited.
Task<void> Completed() {
  CompletionSource<void> done;
  done.TrySetResult();
  return done.task();
}
}  // namespace

SceneManager* SceneManager::Instance() { return instance.Get(); }

void SceneManager::Awake() {
  // The first manager to wake stays the instance; a later one takes over only when that handle is
  // empty.
  if (!instance) instance = this;
  // Controllers live under the manager, so a screen change must not take the manager's tree with it.
  Transform* top = transform();
  while (top->parent()) top = top->parent();
  top->gameObject()->keepAcrossScreens = true;
}

void SceneManager::Start() { OnFirstSceneLoaded(); }

void SceneManager::Register(const std::string& name, ControllerFactory factory) {
  // Registering a name again replaces only the factory; a controller already built under that name
  // stays in use.
  registry[name].factory = std::move(factory);
}

bool SceneManager::IsRegistered(const std::string& name) const { return registry.count(name) != 0; }

Transform* SceneManager::LayerRoot(SceneLayer layer) {
  // Sibling order is drawing order: screens, then the menu, then popups.
  if (!screenLayer) screenLayer = GameObject::Create("Screens", transform());
  // All three roots are made on the first call, whichever layer is asked for. Creating them on
  // demand would let the order of first use decide what is drawn on top.
  if (!menuLayer) menuLayer = GameObject::Create("Menu", transform());
  if (!popupLayer) popupLayer = GameObject::Create("Popups", transform());
  switch (layer) {
    case SceneLayer::Screen:
      return screenLayer->transform();
    case SceneLayer::Menu:
      return menuLayer->transform();
    case SceneLayer::Popup:
      break;
  }
  return popupLayer->transform();
}

Controller* SceneManager::Prepare(const std::string& name, SceneLayer layer) {
  auto it = registry.find(name);
  if (it == registry.end()) {
    Debug::LogError("SceneManager: no controller registered for \"" + name + "\"");
    return nullptr;
  }
  Entry& entry = it->second;
  if (Controller* c = entry.controller.Get()) {
    // Read before the layer is overwritten: a popup reopened as a screen or menu must have its
    // backdrop graphic switched off.
    const bool wasPopup = c->sceneLayer == SceneLayer::Popup;
    c->sceneLayer = layer;
    if (GameObject* root = c->root()) {
      root->transform()->SetParent(LayerRoot(layer), false);
      if (layer == SceneLayer::Popup)
        BlockScreen(*root);
      else if (Graphic* backdrop = root->GetComponent<Graphic>(); backdrop && wasPopup)
        backdrop->SetEnabled(false);
    }
    return c;
  }
  GameObject* root = GameObject::Create(name, LayerRoot(layer));
  root->SetActive(false);
  Controller* c = entry.factory ? entry.factory(*root) : nullptr;
  if (!c || !IsUnder(c->gameObject(), root)) {
    Debug::LogError("SceneManager: the factory of \"" + name + "\" made no controller under its root");
    // Removes whatever the factory built along with the root. The entry stays empty, so the next
    // open runs the factory again.
    DestroyImmediate(root);
    return nullptr;
  }
  c->name = name;
  c->sceneLayer = layer;
  c->owner = this;
  c->rootObject = root;
  LayOutPopupCover(*c);
  Handle<Controller> h(c);
  for (Button* b : {c->closeButton.Get(), c->closePanel.Get()})
    if (b)
      b->onClick.AddListener(
          [h] {
            if (h) h->OnKeyBack();
          },
          c);
  // Stored before the hook runs, so that Find already returns the controller inside OnCreated. The
  // handle then gives null if the hook destroyed it.
  entry.controller = c;
  c->OnCreated();
  return h.Get();
}

bool SceneManager::IsOpen(const Controller& c) const {
  switch (c.sceneLayer) {
    case SceneLayer::Screen:
      // A screen counts as open only on top of the stack; one covered by another does not.
      return CurrentScreen() == &c;
    case SceneLayer::Menu:
      return menu.Get() == &c;
    case SceneLayer::Popup:
      break;
  }
  return std::any_of(popups.begin(), popups.end(), [&](const PopupSlot& p) { return p.controller.Get() == &c; });
}

// Returns whether the controller is still open and shown once its hooks ran (a hook may close it again).
bool SceneManager::Open(Controller& c, SceneData data) {
  Handle<Controller> h(&c);
  std::uint64_t serial = c.openSerial = nextSerial++;
  c.openData = std::move(data);
  if (GameObject* root = c.root()) root->SetActive(true);
  if (!c.started) {
    c.started = true;
    c.OnStarted();
  }
  // Checked between hooks because each may close, destroy or reopen the controller. If OnStarted
  // reopens it, the inner call takes serial 8 while this one holds 7, so this one stops and OnSet
  // does not run again for it.
  auto stillOpen = [&] { return h && h->openSerial == serial && IsOpen(*h); };
  if (!stillOpen()) return false;
  c.OnSet(c.openData);
  if (!stillOpen()) return false;
  c.shown = true;
  c.OnShow();
  return stillOpen();
}

// OnSet is not called and the serial is unchanged, because the screen resumes its earlier open
// with the data it had.
void SceneManager::Uncover(Controller& c) {
  if (GameObject* root = c.root()) root->SetActive(true);
  c.shown = true;
  c.OnShow();
}

void SceneManager::Hide(Controller& c) {
  Handle<Controller> h(&c);
  if (c.shown) {
    // Cleared before the hook, so a nested Hide from inside OnHide does not run the hook again.
    c.shown = false;
    c.OnHide();
  }
  if (h && h->root()) h->root()->SetActive(false);
}

void SceneManager::DismissPopups() {
  while (!popups.empty()) {
    Handle<Controller> h = popups.back().controller;
    // Removed before Hide, so the hook sees the popup as closed. The loop tests the live list, so
    // popups opened by a hook are dismissed as well.
    popups.pop_back();
    if (h) Hide(*h);
  }
}

Controller* SceneManager::ShowScreen(const std::string& name, SceneData data) {
  Controller* c = Prepare(name, SceneLayer::Screen);
  if (!c) return nullptr;
  Handle<Controller> h(c);
  DismissPopups();
  // Emptying the stack first means OnHide hooks find no current screen. The requested screen may
  // itself be in the old stack; it is then hidden and opened anew.
  auto old = std::exchange(screens, {});
  for (auto it = old.rbegin(); it != old.rend(); ++it)
    if (*it) Hide(**it);
  if (!h) return nullptr;
  Engine::Current().scene().ChangeScreen();
  screens.push_back(h);
  Open(*h, std::move(data));
  return h.Get();
}

Controller* SceneManager::PushScreen(const std::string& name, SceneData data) {
  Controller* c = Prepare(name, SceneLayer::Screen);
  if (!c) return nullptr;
  Handle<Controller> h(c);
  if (Controller* top = CurrentScreen()) Hide(*top);
  if (!h) return nullptr;
  // A controller holds one place in the stack: pushing A onto [A, B] gives [B, A].
  std::erase(screens, h);
  screens.push_back(h);
  Open(*h, std::move(data));
  return h.Get();
}

bool SceneManager::GoBack(const std::string& name) {
  auto it = std::find_if(screens.begin(), screens.end(),
                         [&](const Handle<Controller>& s) { return s && s->sceneName() == name; });
  if (it == screens.end()) {
    Debug::LogWarning("SceneManager: \"" + name + "\" is not in the screen stack");
    return false;
  }
  Handle<Controller> target = *it;
  if (CurrentScreen() == target.Get()) return true;
  DismissPopups();
  Handle<Controller> top(CurrentScreen());
  // Going back to A in [A, B, C] drops B and C. Only C needs Hide, since B was hidden when C
  // covered it.
  screens.erase(std::find(screens.begin(), screens.end(), target) + 1, screens.end());
  if (top) Hide(*top);
  // A hook run by Hide may have put another screen on top, in which case the target stays covered.
  if (target && CurrentScreen() == target.Get()) Uncover(*target);
  return true;
}

bool SceneManager::IsInStack(const std::string& name) const {
  return std::any_of(screens.begin(), screens.end(),
                     [&](const Handle<Controller>& s) { return s && s->sceneName() == name; });
}

Controller* SceneManager::ShowMenu(const std::string& name, SceneData data) {
  Controller* c = Prepare(name, SceneLayer::Menu);
  if (!c) return nullptr;
  Handle<Controller> h(c);
  if (menu) Hide(*menu);
  if (!h) return nullptr;
  menu = h;
  Open(*h, std::move(data));
  return h.Get();
}

void SceneManager::HideMenu() {
  // Cleared before Hide, so the hook already sees no menu.
  Handle<Controller> h = std::exchange(menu, {});
  if (h) Hide(*h);
}

Controller* SceneManager::ShowPopup(const std::string& name, SceneData data, std::function<void()> onActive,
                                    std::function<void()> onClosed) {
  Controller* c = Prepare(name, SceneLayer::Popup);
  if (!c) return nullptr;
  Handle<Controller> h(c);
  // If the previous close is still animating, finish it now: its OnHide and closed callback must
  // run before the new open begins.
  if (auto finish = std::exchange(c->finishClosing, {})) finish();
  // A popup that is still open is closed at once, so its old callback fires and the controller
  // never occupies two slots.
  if (h && IsOpen(*h)) ClosePopup(*h, true).Forget();
  if (!h) return nullptr;
  if (GameObject* root = h->root()) root->transform()->SetAsLastSibling();
  popups.push_back({h, std::move(onClosed)});
  if (Open(*h, std::move(data))) {
    // The animation may end after the popup was closed, reopened or began closing. The saved
    // serial and the checks in the callback keep onActive from firing then.
    std::uint64_t serial = h->openSerial;
    h->PlayShowAnimation([h, serial, onActive = std::move(onActive)] {
      if (h && h->openSerial == serial && h->shown && !h->finishClosing && onActive) onActive();
    });
  }
  return h.Get();
}

Task<void> SceneManager::CloseAsync(bool immediately) {
  Controller* top = TopPopup();
  return top ? ClosePopup(*top, immediately) : Completed();
}

Task<void> SceneManager::ClosePopup(Controller& popup, bool immediately) {
  auto it =
      std::find_if(popups.begin(), popups.end(), [&](const PopupSlot& p) { return p.controller.Get() == &popup; });
  if (it == popups.end()) return Completed();
  PopupSlot slot = std::move(*it);
  // The slot goes before the animation starts, so TopPopup and IsPopupOpen ignore a closing popup
  // and a second close request returns a finished task.
  popups.erase(it);
  CompletionSource<void> done;
  // Shared by the copies of finish held by the controller and the animation; whichever runs first
  // does the work and the other returns.
  auto finished = std::make_shared<bool>(false);
  Handle<Controller> h(&popup);
  auto finish = [h, onClosed = std::move(slot.onClosed), done, finished]() mutable {
    if (std::exchange(*finished, true)) return;
    if (h) {
      h->finishClosing = nullptr;
      Hide(*h);
    }
    if (onClosed) onClosed();
    done.TrySetResult();
  };
  Task<void> task = done.task();
  if (immediately) {
    finish();
  } else {
    // Set before the animation starts, because the default one calls finish immediately. In the
    // reverse order the field would be filled after finish had cleared it, and the popup would
    // look as if it were still closing.
    popup.finishClosing = finish;
    popup.PlayHideAnimation(finish);
  }
  return task;
}

// The top popup takes the key and the screen below does not see it; the menu is not asked.
void SceneManager::HandleBackKey() {
  if (Controller* top = TopPopup())
    top->OnKeyBack();
  else if (Controller* screen = CurrentScreen())
    screen->OnKeyBack();
}

std::string SceneManager::CurrentScreenName() const {
  Controller* c = CurrentScreen();
  return c ? c->sceneName() : std::string();
}

Controller* SceneManager::CurrentScreen() const {
  // Searches from the top and skips handles whose controller is gone, so the nearest living screen
  // counts as current.
  for (auto it = screens.rbegin(); it != screens.rend(); ++it)
    if (*it) return it->Get();
  return nullptr;
}

std::vector<std::string> SceneManager::ScreenStack() const {
  std::vector<std::string> out;
  for (auto& s : screens)
    if (s) out.push_back(s->sceneName());
  return out;
}

std::string SceneManager::CurrentMenuName() const { return menu ? menu->sceneName() : std::string(); }

std::vector<SceneManager::OpenPopup> SceneManager::OpenPopups() const {
  std::vector<OpenPopup> out;
  for (auto& p : popups)
    if (p.controller) out.push_back({p.controller->sceneName(), p.controller->data()});
  return out;
}

Controller* SceneManager::TopPopup() const {
  for (auto it = popups.rbegin(); it != popups.rend(); ++it)
    if (it->controller) return it->controller.Get();
  return nullptr;
}

bool SceneManager::IsPopupOpen(const std::string& name) const {
  return std::any_of(popups.begin(), popups.end(),
                     [&](const PopupSlot& p) { return p.controller && p.controller->sceneName() == name; });
}

// Returns hidden controllers too; null means an unknown name or one not yet built.
Controller* SceneManager::Find(const std::string& name) const {
  auto it = registry.find(name);
  return it == registry.end() ? nullptr : it->second.controller.Get();
}

}  // namespace engine
