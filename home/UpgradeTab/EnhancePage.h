#pragma once
#include <cstdint>
#include <vector>

#include "core/Data/GameEnums.h"
#include "core/Data/ResourceData.h"
#include "core/Data/ResourceID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/UI/TabController/IUITabContentDelegate.h"

// What the campaign's enhance page and the monster event's share: the food and base hit-point rows raised for the
// page's currency (held buttons repeat; three single food taps in one visit show the tooltip), the unit cards, and
// the redraw when shown and on "UpdateEnhancedUI". Each page gives its record, its currency and what it adds.
class EnhancePage : public engine::Component, public IUITabContentDelegate {
 public:
  static constexpr int TooltipPresses = 3;

  engine::Handle<engine::Text> foodTitle;  // none on the event page
  engine::Handle<engine::Text> foodStatus;
  engine::Handle<engine::Text> foodPriceTag;
  engine::Handle<engine::Button> foodUpgradeBtn;  // carries a HoldClickableButton
  engine::Handle<engine::Text> baseHpTitle;
  engine::Handle<engine::Text> baseHpStatus;
  engine::Handle<engine::Text> baseHpPriceTag;
  engine::Handle<engine::Button> baseHpUpgradeBtn;  // carries a HoldClickableButton
  engine::Handle<engine::Image> tooltip;
  engine::Handle<engine::GameObject> charactersParent;

  void ReloadUI();
  int PressCount() const { return _pressCount; }

 protected:
  struct Progression {
    bool atMax = false;
    float value = 0;
    ResourceData price;
  };

  EnhancePage(ResourceID currency, int priceSprite) : currency(currency), priceSprite(priceSprite) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

  virtual Progression Food() const = 0;
  virtual Progression BaseHp() const = 0;
  // Before the title: the page's first opening recorded (the campaign's only).
  virtual void RecordOpening() {}
  // The upgrade tab's red dot cleared unless an evolution waits.
  virtual void ClearUpgradeBadge() = 0;
  virtual void DrawCards() = 0;
  // After the rows: what only this page shows.
  virtual void DrawExtras() {}
  // Pay for one level, the balance and the maximum already tested; then the page redraws.
  virtual void PayFood(const Progression& food, std::int64_t balance) = 0;
  virtual void PayBaseHp(const Progression& baseHp, std::int64_t balance) = 0;

  std::int64_t Balance() const;
  bool Affordable(const Progression& p) const { return !p.atMax && Balance() >= p.price.value; }
  // Card i gets unit i of the line-up; a line-up longer than the cards shows its first units.
  template <class Card>
  static void DrawCards(const engine::OrderedMap<int, bool>& units, const std::vector<engine::Handle<Card>>& cards);
  template <class Card>
  void ListCards(std::vector<engine::Handle<Card>>& cards) const;

 private:
  void UpgradeFood(bool isHold);
  void UpgradeHpBase();
  void DrawRow(const Progression& p, StatType stat, const std::string& status, engine::Text* title,
               engine::Text& statusText, engine::Text& priceTag, engine::Button& button) const;

  ResourceID currency;
  int priceSprite;
  int _pressCount = 0;
};

template <class Card>
void EnhancePage::DrawCards(const engine::OrderedMap<int, bool>& units,
                            const std::vector<engine::Handle<Card>>& cards) {
  std::size_t i = 0;
  for (const auto& [unitId, unlocked] : units) {
    if (i >= cards.size()) break;
    if (Card* card = cards[i++].Get()) card->SetData(unitId, unlocked);
  }
}

template <class Card>
void EnhancePage::ListCards(std::vector<engine::Handle<Card>>& cards) const {
  cards.clear();
  for (Card* view : charactersParent->GetComponentsInChildren<Card>(true)) cards.emplace_back(view);
}
