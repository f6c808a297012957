#pragma once
#include <memory>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "popups/Reward/RewardReveal.h"

// A reveal whose items are made anew from a template for every draw and destroyed when it closes.
class ItemRevealPopup : public engine::Controller {
 public:
  std::shared_ptr<const engine::ObjectTemplate> itemTemplate;
  engine::Handle<engine::Transform> container;

  void ReloadUI();
  // The ids of the draw shown, in draw order.
  const std::vector<int>& Ids() const { return _ids; }

 protected:
  // Builds the popup's close controls and container; the caller sets the template.
  static void BuildLayout(engine::GameObject& root, ItemRevealPopup& popup);
  // Fills a fresh, active item with the id's picture.
  virtual void FillItem(engine::GameObject& item, int id) = 0;
  void ClearItems();

  void OnSet(const engine::SceneData& data) override;
  void OnHide() override { reveal.Stop(); }
  // Destroys the items, then closes (the opener's close callback follows).
  void OnKeyBack() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::vector<int> _ids;
  RewardReveal reveal;
};
