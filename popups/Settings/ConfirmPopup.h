#pragma once
#include <functional>

#include "core/UI/Popup/ConfirmPopupData.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A yes/no question. Either button closes the popup first, then runs its callback.
class ConfirmPopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Button> buttonYes;
  engine::Handle<engine::Button> buttonNo;
  engine::Handle<engine::Text> titleTmp;
  engine::Handle<engine::Text> content;
  engine::Handle<engine::Text> yesTmp;
  engine::Handle<engine::Text> noTmp;

  void OnClickYes();
  void OnClickNo();

 protected:
  void OnCreated() override;
  // An open without data asks nothing: default texts and no callbacks, so an earlier question's action never runs.
  void OnSet(const engine::SceneData& data) override;
  bool WantsUpdate() const override { return false; }

 private:
  void CloseThen(const std::function<void()>& action);

  std::function<void()> yesAction;
  std::function<void()> noAction;
};
