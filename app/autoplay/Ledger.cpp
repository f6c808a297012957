/*
 * Books the difference between two balance snapshots under a source, with `last` as the base that
 * each settling moves forward and Take leaves alone.
 */
#include "app/autoplay/Ledger.h"

#include "app/autoplay/PlayerStanding.h"

void Ledger::Start() {
  last = BalancesNow();
  earned.clear();
  spent.clear();
}

void Ledger::Settle(const std::string& source) {
  Amounts now = BalancesNow();
  for (const auto& [name, amount] : now) {
    const std::int64_t moved = amount - last[name];
    if (moved > 0) earned[source][name] += moved;
    // `moved` is negative here, so subtracting it stores the loss as a positive amount.
    if (moved < 0) spent[source][name] -= moved;
  }
  last = std::move(now);
}

void Ledger::Take(AmountsBySource& earnedOut, AmountsBySource& spentOut) {
  earnedOut = std::move(earned);
  spentOut = std::move(spent);
  earned.clear();
  spent.clear();
}
