#pragma once
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "popups/FlashSale/OfferPopup.h"
#include "rules/GameData/ShopConfig.h"

// Sells the first rune of a fixed offer row: offer One here, Two and Three below. Each showing marks the offer as
// shown and counts it down; the popup stays open when the time is up and can still be bought.
class RuneFlashSaleOnePopup : public OfferPopup {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  // runeIconMain and runeIconSub (One, Two), runeIcon1 to runeIcon4 (Three).
  std::vector<engine::Handle<engine::Image>> runeIcons;
  std::vector<engine::Handle<engine::Image>> backgrounds;  // bgMain, bgSub; none for Three
  engine::Handle<engine::Text> runeStat;                   // none for Three

  int RuneId() const { return _runeId; }
  // "+5% Damage<br>" for every option of the rune, in order.
  static std::string StatText(int runeId);

 protected:
  virtual const FlashSalePackIAP& Pack() const;
  // Builds the popup's widgets: `icons` rune icons, and with `cards` the two backgrounds and the stat text.
  template <class P>
  static P* BuildFixed(engine::GameObject& root, const std::vector<std::string>& icons, bool cards);

  void OnShow() override;
  void OnClickPurchase() override;

 private:
  void ReloadUI();
  int _runeId = 0;
};

class RuneFlashSaleTwoPopup : public RuneFlashSaleOnePopup {
 public:
  static engine::Controller* Build(engine::GameObject& root);

 protected:
  const FlashSalePackIAP& Pack() const override;
};

// Sells three of the rune: the first creates it when it is new, the next two add a fragment each.
class RuneFlashSaleThreePopup : public RuneFlashSaleOnePopup {
 public:
  static engine::Controller* Build(engine::GameObject& root);

 protected:
  const FlashSalePackIAP& Pack() const override;
};
