#pragma once
#include "engine/ui/Image.h"
#include "popups/FlashSale/OfferPopup.h"

// Sells a premium offer: the hero (701) or one fragment of a skill (702). It keeps the offer id between openings
// and closes itself whenever its offer is not running: at opening, when the time is up, once bought.
class FlashSalePremiumPopup : public OfferPopup {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::GameObject> goHero;
  engine::Handle<engine::GameObject> goSkill;
  engine::Handle<engine::Image> imgIconSkill;
  int premiumId = 0;

 protected:
  void OnSet(const engine::SceneData& data) override;
  void OnClickPurchase() override;
  void OnCountdownEnd() override;

 private:
  void ReloadUI();
};
