#pragma once
#include <string_view>

#include "popups/FlashSale/OfferCountdown.h"
#include "popups/Store/StoreItemSlot.h"

// A resource pack of the shop table: bought in the store, or, for an ad-funded pack, claimed for a rewarded ad a
// few times a day; out of claims, it counts down to the next day.
class ResourcePackSlot : public StoreItemSlot {
 public:
  static constexpr std::string_view ADS_PACK_TEXT = "<size=170%><sprite index=3></size> {0}/{1}";

  // The slot with its resourceIcon, resourceText and RedNoticeAds besides the common parts.
  static ResourcePackSlot* Build(engine::Transform* parent, const std::string& name);

  ResourcePackSlot();

  engine::Handle<engine::Image> resourceIcon;
  engine::Handle<engine::Text> resourceText;
  engine::Handle<engine::GameObject> redNoticeAds;

  void SetData(int packId);
  int PackId() const { return packId; }
  void PurchaseOnClick() override;
  bool IsCounting() const { return countdown.IsCounting(); }

 private:
  void OnViewAdsSuccess();

  int packId = 0;
  OfferCountdown countdown;
};
