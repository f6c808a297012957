/*
 * Fills a row of reward cells from a remove-ads pack and sells that pack. Build fixes the number
 * of cells, Init binds a pack and its callback to them and may be called again for another pack,
 * and PurchaseOnClick sells the pack bound last. Before the first Init a click does nothing.
 */
#include "popups/Store/RemoveAdsPackElement.h"

#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/GlobalFunction.h"
#include "popups/Store/StorePurchase.h"

void Store::RewardItemUI::Init(const ResourceData& data) {
  if (icon) icon->sprite = IconHelper::GetResourceSprite(std::to_string(static_cast<int>(data.resourceType)));
  if (value) value->text = GlobalFunction::ShortFormat(data.value);
}

RemoveAdsPackElement* RemoveAdsPackElement::Build(engine::Transform* parent, const std::string& name, int cells) {
  auto* row = StoreItemSlot::Build<RemoveAdsPackElement>(parent, name);
  for (int i = 0; i < cells; ++i) {
    auto* cell = AddWidget<Store::RewardItemUI>(row->gameObject()->transform(), "reward" + std::to_string(i));
    cell->icon = AddWidget<engine::Image>(cell->gameObject()->transform(), "icon");
    cell->value = AddWidget<engine::Text>(cell->gameObject()->transform(), "value");
    row->rewards.emplace_back(cell);
  }
  return row;
}

void RemoveAdsPackElement::Init(const RemoveADsIAP& pack, std::function<void()> callback) {
  // Only the address is kept, so the pack must outlive its use by this row.
  removeADsIAP = &pack;
  onBuySuccess = std::move(callback);
  // The loop runs over the cells: with four cells and two rewards, cells 0 and 1 are filled and 2
  // and 3 are hidden.
  for (std::size_t j = 0; j < rewards.size(); ++j) {
    if (!rewards[j]) continue;
    // A row shown again for another pack shows the cells that pack fills.
    rewards[j]->gameObject()->SetActive(j < pack.rewards.size());
    if (j < pack.rewards.size()) rewards[j]->Init(pack.rewards[j]);
  }
  if (priceTagText) priceTagText->text = StorePurchase::Price(pack);
}

void RemoveAdsPackElement::PurchaseOnClick() {
  if (!removeADsIAP) return;
  StorePurchase::Buy(*removeADsIAP, *this, [this] {
    if (onBuySuccess) onBuySuccess();
  });
}
