#pragma once
#include <memory>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "rules/GameData/AgeData.h"

// The ages of the current campaign timeline, scrolled to the player's age. Opened with true after an evolution: the
// list then starts one row back, the completed age's line grows and the list scrolls on; the back button shows
// when the scroll ends.
class StateInfoPopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  std::shared_ptr<const engine::ObjectTemplate> itemView;  // the row template
  engine::Handle<engine::Transform> container;
  engine::Handle<engine::ScrollRect> scrollView;
  engine::Handle<engine::Button> backButton;

  void ReloadUI();
  engine::Task<void> SnapToCurrentState(bool isPlayAnimation);
  void OnClosePopup();
  bool IsPlayAnim() const { return _isPlayAnim; }

 protected:
  template <class Popup, class Row>
  static engine::Controller* BuildList(engine::GameObject& root, const char* rowKey);
  // The list's ages in order, the player's age among them and the content's position of the first row.
  virtual std::vector<const AgeData*> Ages() const;
  virtual int CurrentAgeIndex() const;
  virtual int BaseOffset() const { return 2134; }

  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  void OnHide() override;
  // The back key closes the list as its back button does.
  void OnKeyBack() override { OnClosePopup(); }
  bool WantsUpdate() const override { return false; }

 private:
  float RowPosition(int ageIndex) const;
  void StopScroll();

  bool _isPlayAnim = false;
  engine::Tween scrollTween;
  engine::CancellationSource scrollWait;
};
