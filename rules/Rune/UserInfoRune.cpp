/*
 * Applies rune draws to the player's data. The paid handlers charge the price, draw at the level
 * of the current draw count, raise that count, and hand the runes to ReceiveRunes, which adds
 * them, rebuilds the reward list and calls back. The custom handlers share that last step but
 * neither charge nor count.
 */
#include "core/Data/UserInfo.h"
#include "rules/Common/PayPrice.h"
#include "rules/Common/BadgeRules.h"
#include "rules/Rune/RuneHelper.h"
#include "rules/Stat/StatHelper.h"

namespace {

// Adds a draw's runes in draw order, each with its offer trigger, and keeps their ids highest rarity first as the
// last draw's reward list.
void ReceiveRunes(UserInfo& user, const std::vector<const RuneInfo*>& runes,
                  const UserInfo::RewardIdsCallback& callback) {
  user._runeRewardIDs.clear();
  for (const RuneInfo* rune : runes) {
    user.AddRune(rune->id, 1);
    user._runeRewardIDs.push_back(rune->id);
    user.UpdateRuneFlashSale(rune->id);
  }
  // Sorted only after the loop, so runes and offer triggers are still handled in draw order.
  user._runeRewardIDs = RuneHelper::SortByRarityDescending(user._runeRewardIDs);
  if (callback) callback(user._runeRewardIDs);
}

}  // namespace

// A first copy only creates the entry with zeros; later copies add their number as fragments.
void UserInfo::AddRune(int id, int number) {
  if (RuneData* rune = CurrentRunes.Find(id))
    rune->numberFragment += number;
  else
    CurrentRunes.Set(id, RuneData(0, 0));
  // Rune bonuses are cached, so any change to the runes must drop the tables built from the old
  // data.
  StatHelper::ResetCache();
}

void UserInfo::LevelUpRune(int id) {
  if (RuneData* rune = CurrentRunes.Find(id)) ++rune->level;
  StatHelper::ResetCache();
}

void UserInfo::HandleSmallGacha(const RewardIdsCallback& callback) {
  PayPrice(*this, RuneHelper::GetCostSmallGacha());
  // The level comes from the count before this draw: at 19 draws the rune is drawn at the level
  // for 19, and the count then becomes 20.
  int count = numberGachaRune;
  numberGachaRune = count + 1;
  const RuneInfo* rune = RuneHelper::SmallGacha(RuneHelper::GetLevelGacha(count));
  // A draw that found no rune passes an empty list, so the reward list is still cleared and the
  // callback still runs.
  ReceiveRunes(*this, rune ? std::vector<const RuneInfo*>{rune} : std::vector<const RuneInfo*>{}, callback);
  Tutorial.Complete(SoftTutorialType::FirstGacha);
}

void UserInfo::HandleBigGacha(const RewardIdsCallback& callback) {
  PayPrice(*this, RuneHelper::GetCostBigGacha());
  // All ten draws use the level reached before the batch, even if the batch crosses a threshold.
  // The count rises afterwards.
  std::vector<const RuneInfo*> runes = RuneHelper::BigGacha(RuneHelper::GetLevelGacha(numberGachaRune));
  numberGachaRune += 10;
  ReceiveRunes(*this, runes, callback);
  Tutorial.Complete(SoftTutorialType::FirstGacha);
}

void UserInfo::HandleCustomGacha(std::int64_t number, const RewardIdsCallback& callback) {
  ReceiveRunes(*this, RuneHelper::CustomGacha(number, RuneHelper::GetLevelGacha(numberGachaRune)), callback);
}

void UserInfo::HandleCustomGachaByRarity(std::int64_t number, Rarity rarity, const RewardIdsCallback& callback) {
  ReceiveRunes(*this, RuneHelper::CustomGachaByRarity(number, rarity), callback);
}

void UserInfo::UpdateRuneNotify() { PostBadgeFlag(BadgeType::Rune, CanRuneNotify()); }
