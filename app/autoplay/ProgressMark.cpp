/*
 * Flattens the player's record into plain values that can be compared as a whole. Now() copies
 * what it reads, so a mark taken before a tap stays as it was while the record changes.
 */
#include "app/autoplay/ProgressMark.h"

#include "app/autoplay/PlayerStanding.h"
#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"

ProgressMark ProgressMark::Now() {
  UserInfo& user = Player::CurrentUser();
  ProgressMark mark;
  // Passing true keeps Food and CoinInGame in the mark, so a change in either one alone makes two
  // marks differ.
  mark.balances = BalancesNow(true);
  mark.timeline = user.CurrentTimeLine;
  mark.age = user.CurPlayerAgeIndex;
  mark.foodLevel = user.CurFoodLevel;
  mark.baseHpLevel = user.CurBaseHpLevel;
  for (auto& [unit, unlocked] : user.CurrentUnits) mark.unlockedUnits += unlocked ? 1 : 0;
  mark.gameState = static_cast<int>(GameServices::Instance().gameState());
  // Everything below shares one flat list, with ids beside their values: a rune with id 3, level 2
  // and 5 fragments adds 3, 2, 5.
  auto& c = mark.collections;
  for (auto& [id, rune] : user.CurrentRunes) c.insert(c.end(), {id, rune.level, rune.numberFragment});
  for (auto& [id, skill] : user.UnlockSkills) c.insert(c.end(), {id, skill.level, skill.fragmentCount});
  c.insert(c.end(), user.activeSkills.begin(), user.activeSkills.end());
  for (auto& [id, node] : user.TalentData) c.insert(c.end(), {id, node.currentLevel});
  for (auto& [id, hero] : user.heroData) c.insert(c.end(), {id, static_cast<int>(hero.heroStatus)});
  for (auto& [id, item] : user.OwnedEquipments()) c.insert(c.end(), {id, item.level, item.numberFragment});
  for (auto& [slot, id] : user.OutfittedEquipments()) c.insert(c.end(), {static_cast<int>(slot), id});
  for (auto& [slot, mission] : user.MissionsPlayer) c.insert(c.end(), {slot, static_cast<int>(mission.status)});
  return mark;
}
