/*
 * Reads the current user's record afresh on each call, so a caller that wants a difference has to
 * keep the earlier result.
 */
#include "app/autoplay/PlayerStanding.h"

#include "core/Data/Player.h"
#include "rules/Stat/StatHelper.h"

Amounts BalancesNow(bool withFight) {
  UserInfo& user = Player::CurrentUser();
  Amounts out;
  for (auto& [id, name] : engine::EnumNames<ResourceID>::values)
    if (withFight || (id != ResourceID::Food && id != ResourceID::CoinInGame))
      out[std::string(name)] = user.GetResource(id);
  return out;
}

PlayerLevels LevelsNow() {
  const UserInfo& user = Player::CurrentUser();
  return {user.CurFoodLevel, user.CurBaseHpLevel, user.CurPlayerAgeIndex, user.curEnemyAgeIndex, user.CurrentTimeLine};
}

PlayerPower PowerNow() {
  const auto& lineUp = Player::CurrentUser().CurrentUnits;
  // Without this return, begin() of an empty line-up would be dereferenced below; the caller gets
  // a value-initialised power instead.
  if (lineUp.empty()) return {};
  // The unit the hero's own stats follow: the first of the line-up.
  StatDictionary stats = StatHelper::GetFinalStat(lineUp.begin()->first, true, false);
  return {stats[StatType::Damage], stats[StatType::Hp]};
}
