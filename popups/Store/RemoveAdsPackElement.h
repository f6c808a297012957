#pragma once
#include <functional>
#include <vector>

#include "core/Data/ResourceData.h"
#include "popups/Store/StoreItemSlot.h"
#include "rules/GameData/ShopConfig.h"

namespace Store {

// One reward of a remove-ads pack: its icon and short amount.
class RewardItemUI : public engine::Component {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> value;

  void Init(const ResourceData& data);

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace Store

// A row of the remove-ads popup: the pack's rewards in its cells (cells without a reward are hidden) and its price.
// The store applies the pack; a purchase then calls the popup back.
class RemoveAdsPackElement : public StoreItemSlot {
 public:
  // The row with `cells` reward cells besides the common parts.
  static RemoveAdsPackElement* Build(engine::Transform* parent, const std::string& name, int cells);

  std::vector<engine::Handle<Store::RewardItemUI>> rewards;
  const RemoveADsIAP* removeADsIAP = nullptr;
  std::function<void()> onBuySuccess;

  void Init(const RemoveADsIAP& pack, std::function<void()> onBuySuccess);
  void PurchaseOnClick() override;
};
