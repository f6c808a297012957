/*
 * Decides which flash sales start, keep running and may pop up, from saved records keyed by rune
 * or pack id. A purple or gold rune gets an unshown record that its popup marks later, while the
 * fixed, timeline and premium offers are stored as already triggered by the check that returns
 * true. Those checks therefore change state, and asking twice can give true and then false. Lost
 * battles feed a counter that re-arms the fixed offers. The purple and gold lists reflect a new or
 * ended record only after their Process method has run.
 */
#include "core/Data/RecordHooks.h"
#include "core/Data/UserInfo.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/GameConfigUtils.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Store/StoreHelper.h"

namespace {

std::int64_t NowSeconds() { return TimeConstant::TotalSecond(TimeManager::Now()); }

FlashSaleData Started(bool isTriggered, FlashSalePackType type) {
  return FlashSaleData(NowSeconds(), isTriggered, type, false);
}

// The active rune offers of one kind, oldest first. A record whose rune has no offer row has no duration and is
// left out.
void RebuildRuneOffers(const engine::OrderedMap<int, FlashSaleData>& offers, FlashSalePackType type,
                       std::vector<int>& list) {
  list.clear();
  for (const auto& [runeId, offer] : offers) {
    if (offer.packType != type) continue;
    const FlashSalePackIAP* row = StoreHelper::GetFlashSaleByRuneId(runeId);
    if (row && offer.IsFlashSalePackActive(row->packDuration)) list.push_back(runeId);
  }
}

// Finds the first listed offer whose popup has not been shown yet. On false, resultId is 0.
bool FirstUnshown(const engine::OrderedMap<int, FlashSaleData>& offers, const std::vector<int>& list, int& resultId) {
  resultId = 0;
  for (int runeId : list) {
    const FlashSaleData* offer = offers.Find(runeId);
    if (offer && !offer->isTriggered) {
      resultId = runeId;
      return true;
    }
  }
  return false;
}

}  // namespace

void UserInfo::UpdateRuneFlashSale(int runeId) {
  Rarity rarity = DesignTableOf<RuneDataConfig>().GetRarityById(runeId);
  if (rarity != Rarity::Purple && rarity != Rarity::Gold) return;
  // A rune already on record keeps its first start time, so a repeated call does not restart its
  // offer.
  if (FlashSaleSaveData().Contains(runeId)) return;
  bool purple = rarity == Rarity::Purple;
  FlashSaleSaveData().Set(runeId, Started(false, purple ? FlashSalePackType::Purple : FlashSalePackType::Gold));
  // The record has to be stored before this step, because the rebuild reads the map to list the
  // new rune.
  if (purple)
    ProcessFlashSalePurple();
  else
    ProcessFlashSaleGold();
}

void UserInfo::ProcessFlashSalePurple() {
  RebuildRuneOffers(FlashSaleSaveData(), FlashSalePackType::Purple, PurpleRuneFlashSale);
}

void UserInfo::ProcessFlashSaleGold() {
  RebuildRuneOffers(FlashSaleSaveData(), FlashSalePackType::Gold, GoldRuneFlashSale);
}

// Relies on the list as last rebuilt and does not test the time left again.
bool UserInfo::CanTriggerFlashSalePurple(int& resultId) const {
  return FirstUnshown(userFlashSaleData.FlashSaleSaveData, PurpleRuneFlashSale, resultId);
}

bool UserInfo::CanTriggerFlashSaleGold(int& resultId) const {
  return FirstUnshown(userFlashSaleData.FlashSaleSaveData, GoldRuneFlashSale, resultId);
}

bool UserInfo::CanTriggerFlashSaleOne() {
  int id = StoreHelper::GetFlashSaleOnePack().id;
  if (FlashSaleSaveData().Contains(id)) return false;
  // Starting at 3 makes the first re-arming come three losses sooner than later ones, which count
  // from 0.
  userFlashSaleData.LoseBattleCount = 3;
  FlashSaleSaveData().Set(id, Started(true, FlashSalePackType::Unique));
  return true;
}

// A reset clears the loss state that the offers use but leaves Tracking alone, so the suggestion
// goes on counting across resets.
void UserInfo::ProcessLoseBattle(bool canReset) {
  if (canReset) {
    isLoseTimeline = false;
    userFlashSaleData.LoseBattleCount = 0;
    return;
  }
  Tracking.LoseBattleCount += 1;
  if (Tracking.LoseBattleCount % Constants::LOSE_BATTLE_SHOW_SUGGEST == 0) isShowSuggest = true;
  userFlashSaleData.LoseBattleCount += 1;
  // This flag is what lets offer Three start; a loss on timeline 1 does not set it.
  if (CurrentTimeLine > 1) isLoseTimeline = true;
}

namespace {

// A started offer is shown again only after more than seven counted losses; the first offer to re-arm takes the
// count back to 0.
bool RePopup(FlashSaleData& offer, const FlashSalePackIAP& row, int& loseBattleCount) {
  // An offer whose time is up leaves the counter untouched, so the losses still count towards
  // another offer.
  if (!offer.IsFlashSalePackActive(row.packDuration)) return false;
  if (loseBattleCount >= Constants::MAX_LOSE_BATTLE_COUNT) {
    offer.isTriggered = false;
    loseBattleCount = 0;
  }
  // Stays true on repeated calls until the popup marks the offer shown.
  return !offer.isTriggered;
}

}  // namespace

bool UserInfo::CanRePopupFlashSaleOne() {
  const FlashSalePackIAP& row = StoreHelper::GetFlashSaleOnePack();
  FlashSaleData* one = FlashSaleSaveData().Find(row.id);
  return one && RePopup(*one, row, userFlashSaleData.LoseBattleCount);
}

bool UserInfo::CanTriggerFlashSaleTwo() {
  const FlashSalePackIAP& row = StoreHelper::GetFlashSaleTwoPack();
  // Once Two has a record, only the re-arming rule applies; the conditions below govern its first
  // start.
  if (FlashSaleData* two = FlashSaleSaveData().Find(row.id))
    return RePopup(*two, row, userFlashSaleData.LoseBattleCount);
  const FlashSaleData* one = FlashSaleSaveData().Find(StoreHelper::GetFlashSaleOnePack().id);
  // Two waits a day, 86,400 seconds, after One started, and never starts once One is bought: with
  // One's stamp at 1,000 it can start from 87,400.
  if (!one || one->isPurchased || NowSeconds() < one->triggerStamp + 86400) return false;
  userFlashSaleData.LoseBattleCount = 3;
  FlashSaleSaveData().Set(row.id, Started(true, FlashSalePackType::Unique));
  // The battle page has drawn its offer buttons before this check: its button for Two shows at once.
  NotificationCenter::Instance().Post(NT::UpdateFlashSaleEvent);
  return true;
}

bool UserInfo::CanTriggerFlashSaleThree() {
  const FlashSalePackIAP& row = StoreHelper::GetFlashSaleThreePack();
  if (FlashSaleData* three = FlashSaleSaveData().Find(row.id))
    return RePopup(*three, row, userFlashSaleData.LoseBattleCount);
  const FlashSaleData* one = FlashSaleSaveData().Find(StoreHelper::GetFlashSaleOnePack().id);
  // Where Two needs One left unbought, Three needs it bought, together with a loss past timeline 1
  // since the last reset.
  if (!one || !one->isPurchased || !isLoseTimeline) return false;
  FlashSaleSaveData().Set(row.id, Started(true, FlashSalePackType::Unique));
  NotificationCenter::Instance().Post(NT::UpdateFlashSaleEvent);
  return true;
}

bool UserInfo::CanTriggerFlashSaleTimeline(bool isWin) {
  if (isWin || RecordHooks::PreGameState() != GameState::EndGame || CurrentTimeLine == 1) return false;
  int id = StoreHelper::GetFlashSaleTimelinePack().id;
  FlashSaleData* offer = FlashSaleSaveData().Find(id);
  if (!offer) {
    FlashSaleSaveData().Set(id, Started(true, FlashSalePackType::Unique));
    return true;
  }
  if (offer->isTriggered) return false;
  offer->isTriggered = true;
  // A record whose flag was cleared gets a new stamp as well, so the offer runs its full duration
  // again.
  offer->triggerStamp = NowSeconds();
  return true;
}

namespace {

// The ownership test comes in as a member pointer, so heroes and skills share one rule: a missing
// row, an offer already on record or a reward already owned gives false and stores nothing.
bool TriggerPremium(UserInfo& user, int premiumId, bool (UserInfo::*owned)(int) const) {
  const FlashSalePremiumIAP* row = StoreHelper::GetFlashSalePremiumById(premiumId);
  if (!row || user.FlashSaleSaveData().Contains(row->id) || (user.*owned)(row->rewardId)) return false;
  user.FlashSaleSaveData().Set(row->id, Started(true, FlashSalePackType::Unique));
  return true;
}

}  // namespace

bool UserInfo::CanTriggerFlashSalePremiumHero() {
  return TriggerPremium(*this, GameConfigUtils::FLASH_SALE_PREMIUM_HERO, &UserInfo::AcquiredHero);
}

bool UserInfo::CanTriggerFlashSalePremiumSkill() {
  if (!TriggerPremium(*this, GameConfigUtils::FLASH_SALE_PREMIUM_SKILL, &UserInfo::AcquiredSkill)) return false;
  // Started in a fight: the home screen's premium button, hidden until now, shows it.
  NotificationCenter::Instance().Post(NT::UpdateFlashSaleEvent);
  return true;
}

bool UserInfo::CheckFlashSalePremiumActive(int id) const {
  const FlashSalePremiumIAP* row = StoreHelper::GetFlashSalePremiumById(id);
  if (!row) return false;
  // Owning the reward ends the offer early, however much time its record has left.
  if (id == GameConfigUtils::FLASH_SALE_PREMIUM_HERO && AcquiredHero(row->rewardId)) return false;
  if (id == GameConfigUtils::FLASH_SALE_PREMIUM_SKILL && AcquiredSkill(row->rewardId)) return false;
  const FlashSaleData* offer = userFlashSaleData.FlashSaleSaveData.Find(row->id);
  return offer && offer->IsFlashSalePackActive(row->packDuration);
}
