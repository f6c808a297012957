#pragma once
#include <string>

#include "app/autoplay/BattleRecord.h"

// Puts every move of the player's balances down to what the player was doing meanwhile: a gain as earned, a loss
// as spent, by source. Settled at each look at the home screen and at each battle's end, so what a segment of
// play moved is counted once, net, under its source (a battle's food and in-fight coins, which come and go inside
// it, cancel out).
class Ledger {
 public:
  // The balances now are the base the first line is counted from.
  void Start();
  // The moves since the last settling go to `source`.
  void Settle(const std::string& source);
  // What was earned and spent since the last take; the next line counts from here.
  void Take(AmountsBySource& earned, AmountsBySource& spent);

 private:
  Amounts last;
  AmountsBySource earned, spent;
};
