#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace sdk {

// The store's own sheet over the app, shown before a purchase is charged: the product's title and price with Buy and
// Cancel. It is the store's, not the game's: the game's screens stay below it, unreachable, until it is answered.
// Headless, it is a widget tree ("PurchaseSheet": Title, Price, BuyButton, CancelButton) at the scene's root.
class PurchaseSheet : public engine::Component {
 public:
  enum class Answer { Buy, Cancel };
  static constexpr int SortingOrder = 30000;  // above every canvas of the app

  // Opens a sheet; `answered` runs once, with the player's answer.
  static PurchaseSheet* Open(const std::string& title, const std::string& price, std::function<void(Answer)> answered);
  // The answer closes the sheet; later answers are ignored.
  void Choose(Answer answer);

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  std::function<void(Answer)> answered;
};

}  // namespace sdk
