/*
 * Changes the player's equipment: adding, drawing, levelling and putting items on or off. Methods
 * that change the collection or the outfit also reset the stat cache, since stats computed earlier
 * would otherwise stay in use. The outfit stores item ids by slot, with 0 for an emptied slot.
 */
#include "core/Data/UserInfo.h"
#include "rules/Common/BadgeRules.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/Equipment/EqmTypeBadge.h"
#include "rules/Equipment/EquipmentEngageData.h"
#include "rules/Stat/StatHelper.h"

void UserInfo::AddEqm(int eqmId, int numberFragment) {
  if (EqmData* eqm = OwnedEquipments().Find(eqmId))
    eqm->numberFragment += numberFragment;
  else
    OwnedEquipments().Set(eqmId, EqmData(0, 0, false));
  // Sorting after each add keeps the saved map itself in display order.
  EqmHelper::SortByRarityDescending(OwnedEquipments());
  StatHelper::ResetCache();
}

void UserInfo::LevelUpEqm(int eqmId) {
  // An item that is not owned is ignored. Fragments are not checked here, so callers test that
  // first.
  if (EqmData* eqm = OwnedEquipments().Find(eqmId)) ++eqm->level;
  StatHelper::ResetCache();
}

void UserInfo::ProcessEquipmentGacha(const RewardIdsCallback& callback) {
  // The draw can throw, so it runs before anything is cleared or added; a failure leaves the
  // previous reward list and the collection as they were.
  std::vector<EqmInfo> items = EqmHelper::GachaEquipments(curBossAgeIndex);
  _eqmRewardIDs.clear();
  for (const EqmInfo& item : items) {
    AddEqm(item.id, 1);
    _eqmRewardIDs.push_back(item.id);
  }
  // Ids drawn twice stay in the list twice, so the callback gets one entry per draw.
  _eqmRewardIDs = EqmHelper::SortByRarityDescending(_eqmRewardIDs);
  if (callback) callback(_eqmRewardIDs);
}

std::vector<EqmType> UserInfo::GetDesiredEqmTypes() const {
  std::vector<EqmType> types{EqmType::Weapon, EqmType::Armor};
  // The limits add up: timeline 27 gives weapon, armor, helmet and necklace, but no ring.
  if (CurrentTimeLine >= 20) types.push_back(EqmType::Helmet);
  if (CurrentTimeLine >= 25) types.push_back(EqmType::Necklace);
  if (CurrentTimeLine >= 30) types.push_back(EqmType::Ring);
  return types;
}

int UserInfo::GetActiveEqmId(EqmSlotType slot) const {
  const int* eqmId = userEquipmentData.OutfittedEquipments.Find(slot);
  // A slot never filled and a slot emptied later both read as 0.
  return eqmId ? *eqmId : 0;
}

bool UserInfo::CheckEqmEquipped(const EquipmentEngageData& data) const {
  for (const auto& [slot, eqmId] : userEquipmentData.OutfittedEquipments)
    if (eqmId == data.EqmId) return true;
  return false;
}

void UserInfo::AssignEquipmentToHero(const EquipmentEngageData& data) {
  OutfittedEquipments().Set(data.EqmSlotType, data.EqmId);
  StatHelper::ResetCache();
}

void UserInfo::RemoveEquipmentFromHero(const EquipmentEngageData& data) {
  // The slot in the payload is not used: the item is taken out of whichever slots hold it. Writing
  // 0 keeps the entries in place while the loop runs over them.
  for (auto& [slot, eqmId] : OutfittedEquipments())
    if (eqmId == data.EqmId) eqmId = 0;
  StatHelper::ResetCache();
}

void UserInfo::UpdateEquipmentNotify() {
  for (const auto& [type, name] : engine::EnumNames<EqmType>::values)
    PostBadgeFlag(EqmTypeBadge(type), CanEquipmentNotify(type));
}
