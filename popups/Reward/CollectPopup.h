#pragma once
#include "core/Data/ResourceData.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Shows one resource amount just won with its title; its collect button closes it. The lucky wheel's collect
// popup derives from it.
class CollectPopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Button> collectButton;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> resValueText;

  // Only coins, gems, zombie keys, talent tokens and legend keys have a title: any other type throws
  // std::out_of_range and sets no text.
  void ReloadUI();
  void OnCollectGem() { ClosePopup(); }
  // The click sound, then the top popup closes.
  void ClosePopup();
  const ResourceData& Resource() const { return _resourceData; }

 protected:
  // The collect popup's widgets under its object.
  static void BuildWidgets(CollectPopup& popup);
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  bool WantsUpdate() const override { return false; }

 private:
  ResourceData _resourceData;
};
