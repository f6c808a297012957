/*
 * Shows and sells one of the two monster-event packs, with the big flag choosing the row for both
 * display and purchase. SetData fills the texts from the row and then switches price, button and
 * overlay by the player's saved purchase state. PurchaseOnClick leaves the grant to the store and
 * only plays the reward's flight.
 */
#include "popups/Store/MonsterEventPackSlot.h"

#include "core/Data/Player.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/TextFormat.h"
#include "popups/Store/StorePurchase.h"
#include "rules/Store/StoreHelper.h"

const MonsterEventPackIAP* MonsterEventPackSlot::Row() const {
  return big ? StoreHelper::GetBigMonsterEventPack() : StoreHelper::GetSmallMonsterEventPack();
}

void MonsterEventPackSlot::SetData() {
  const MonsterEventPackIAP* row = Row();
  if (!row) return;
  if (skillResourceValue) skillResourceValue->text = TextFormat::Format("{0}", row->rewardResource.value);
  // Bonuses are stored as fractions, so 0.25 is passed to the text as 25.
  if (bonusMonsterCoinGained)
    bonusMonsterCoinGained->text =
        TextFormat::Format(big ? "+{0}% {1}" : "+{0}% {1} ", row->bonusMonsterCoinGained * 100.0f,
                           LocalizationUtils::GetStatLocalized(StatType::BonusMonsterCoinGained));
  if (big && bonusMonsterFoodGained)
    bonusMonsterFoodGained->text =
        TextFormat::Format("+{0}% {1}", row->bonusMonsterFoodGained * 100.0f,
                           LocalizationUtils::GetStatLocalized(StatType::BonusMonsterFoodGained));
  // A pack without a saved entry counts as not bought. The overlay is hidden through its alpha, so
  // its object stays active, while the button's object is switched off.
  const StorePackData* entry = Player::CurrentUser().StorePackSaveData.Find(row->id);
  const bool bought = entry && entry->isPurchased;
  if (canvasGroup) canvasGroup->alpha = bought ? 1.0f : 0.0f;
  if (purchaseButton) purchaseButton->gameObject()->SetActive(!bought);
  if (priceTagText)
    priceTagText->text =
        bought ? LocalizationUtils::GetGeneralLocalized(LocalizeKeys::PURCHASED_TEXT) : StorePurchase::Price(*row);
}

void MonsterEventPackSlot::PurchaseOnClick() {
  const MonsterEventPackIAP* row = Row();
  if (!row) return;
  // The reward is copied into the callback, which runs later and so needs neither the row nor this
  // slot's fields. The grant has happened by then, so the balance before it is worked out
  // backwards: 700 Essence now with a reward of 200 gives 500 as the last argument.
  StorePurchase::Buy(*row, *this, [reward = row->rewardResource] {
    const std::int64_t essence = Player::CurrentUser().GetResource(ResourceID::Essence);
    ResourceVisualDisplayer::Instance()->ShowVisualResources(reward, engine::Vector3::zero(), 0.2f,
                                                             essence - reward.value);
  });
}
