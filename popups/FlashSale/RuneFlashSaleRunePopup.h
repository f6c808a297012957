#pragma once
#include <vector>

#include "core/Data/FlashSalePackType.h"
#include "engine/ui/Image.h"
#include "popups/FlashSale/OfferPopup.h"

// Pages through the running gold (or purple) rune offers and sells the one shown. It keeps the rune shown between
// openings; opened with a rune id it shows that offer. It closes itself when no offer of its kind is left.
class RuneFlashSaleRunePopup : public OfferPopup {
 public:
  template <class P>
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Image> runeIcon1;
  engine::Handle<engine::Image> runeIcon2;
  engine::Handle<engine::Text> runeStat;
  engine::Handle<engine::Button> previousButton;
  engine::Handle<engine::Button> nextButton;

  int RuneId() const { return _runeId; }
  int Index() const { return _index; }

  void OnPreviousClick();
  void OnNextClick();

 protected:
  explicit RuneFlashSaleRunePopup(FlashSalePackType kind);
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  void OnShow() override;
  void OnHide() override;
  void OnClickPurchase() override;
  void OnCountdownEnd() override;

 private:
  const std::vector<int>& Rebuild();
  const std::vector<int>& Listed() const;
  void ReloadUI();
  void UpdateIndexButton();
  void ShowFirst();

  FlashSalePackType kind;
  int _runeId = 0;
  int _index = -1;
};

class RuneFlashSaleGoldPopup : public RuneFlashSaleRunePopup {
 public:
  RuneFlashSaleGoldPopup() : RuneFlashSaleRunePopup(FlashSalePackType::Gold) {}
};

class RuneFlashSalePurplePopup : public RuneFlashSaleRunePopup {
 public:
  RuneFlashSalePurplePopup() : RuneFlashSaleRunePopup(FlashSalePackType::Purple) {}
};
