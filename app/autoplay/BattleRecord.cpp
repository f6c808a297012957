/*
 * Writes a BattleRecord as one line of JSON and reads such a line back. Writing copies the members
 * as they stand, while reading checks each one and throws at the first that is missing or out of
 * range; FromJsonLine turns that into an empty result with the message. The two directions share
 * nothing but the member names, so a new field has to be added to both under the same name.
 */
#include "app/autoplay/BattleRecord.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/simulate/CheckedJson.h"
#include "engine/io/Json.h"

namespace {

using engine::json::Json;

// The upper bounds are 64-bit values, but this one stops at the largest int, so a number within it
// survives the casts to int below.
constexpr std::int64_t kInt = std::numeric_limits<int>::max();
constexpr std::int64_t kAmount = std::numeric_limits<std::int64_t>::max();

// Starting from an object writes an empty map as {}, which the reader accepts; it refuses anything
// that is not an object.
Json ToJson(const Amounts& amounts) {
  Json j = Json::object();
  for (const auto& [name, amount] : amounts) j[name] = amount;
  return j;
}

// An object of resource names to amounts, 0 or more.
Amounts AmountsFrom(const Json& j, const std::string& key) {
  if (!j.is_object()) throw std::runtime_error(key + " is not an object");
  Amounts out;
  for (const auto& [name, v] : j.items()) out[name] = WholeMember(j, name.c_str(), 0, kAmount);
  return out;
}

// A missing member and one of another type give the same message. The result refers into j, which
// must outlive it.
const Json& ObjectMember(const Json& j, const char* key) {
  if (!j.contains(key) || !j.at(key).is_object()) throw std::runtime_error(std::string(key) + " is not an object");
  return j.at(key);
}

Json ToJson(const AmountsBySource& bySource) {
  Json j = Json::object();
  for (const auto& [source, amounts] : bySource) j[source] = ToJson(amounts);
  return j;
}

// The key grows with the depth, so a bad entry is reported as, say, "earned.draws is not an
// object".
AmountsBySource BySourceFrom(const Json& j, const std::string& key) {
  if (!j.is_object()) throw std::runtime_error(key + " is not an object");
  AmountsBySource out;
  for (const auto& [source, v] : j.items()) out[source] = AmountsFrom(v, key + "." + source);
  return out;
}

}  // namespace

std::string ToJsonLine(const BattleRecord& r) {
  Json j;
  j["player"] = r.player;
  j["seed"] = r.seed;
  j["battle"] = r.battle;
  j["kind"] = r.kind;
  j["won"] = r.won;
  j["timeline"] = r.timeline;
  j["age"] = r.age;
  j["playerAge"] = r.playerAge;
  j["seconds"] = engine::json::FromFloat(r.seconds);
  j["coins"] = r.coins;
  j["day"] = r.day;
  j["balances"] = ToJson(r.balances);
  j["levels"] = {{"food", r.levels.food},
                 {"baseHp", r.levels.baseHp},
                 {"playerAge", r.levels.playerAge},
                 {"enemyAge", r.levels.enemyAge},
                 {"timeline", r.levels.timeline}};
  j["power"] = {{"damage", engine::json::FromFloat(r.power.damage)}, {"hp", engine::json::FromFloat(r.power.hp)}};
  j["earned"] = ToJson(r.earned);
  j["spent"] = ToJson(r.spent);
  return engine::json::Dump(j);
}

std::optional<BattleRecord> FromJsonLine(const std::string& line, std::string& error) {
  auto j = engine::json::TryParse(line, &error);
  if (!j) return std::nullopt;
  try {
    if (!j->is_object()) throw std::runtime_error("not an object");
    BattleRecord r;
    // An index from 0, so it ends one below the limit; battle counts from 1 and may reach its
    // limit.
    r.player = static_cast<int>(WholeMember(*j, "player", 0, kMaxPlayers - 1));
    r.seed = static_cast<std::uint32_t>(WholeMember(*j, "seed", 0, std::numeric_limits<std::uint32_t>::max()));
    r.battle = static_cast<int>(WholeMember(*j, "battle", 1, kMaxBattles));
    // The test for an empty string is needed because all_of holds for one. "boss" passes; "Boss"
    // and "boss2" do not.
    r.kind = TextMember(*j, "kind");
    // A word, so a forged kind cannot bring markup or control bytes into a summary.
    if (r.kind.empty() || r.kind.size() > 32 ||
        !std::all_of(r.kind.begin(), r.kind.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      throw std::runtime_error("kind is not a word of lower-case letters");
    // Only a JSON boolean will do: 0 or 1 is refused.
    if (!j->contains("won") || !j->at("won").is_boolean()) throw std::runtime_error("won is not true or false");
    r.won = j->at("won").get<bool>();
    r.timeline = static_cast<int>(WholeMember(*j, "timeline", 0, kInt));
    r.age = static_cast<int>(WholeMember(*j, "age", 0, kInt));
    r.playerAge = static_cast<int>(WholeMember(*j, "playerAge", 0, kInt));
    r.seconds = SecondsMember(*j, "seconds");
    r.coins = WholeMember(*j, "coins", 0, kAmount);
    r.day = static_cast<int>(WholeMember(*j, "day", 1, kInt));
    r.balances = AmountsFrom(ObjectMember(*j, "balances"), "balances");
    const Json& levels = ObjectMember(*j, "levels");
    // Filled by position, so the order must stay that of PlayerLevels' fields: all are ints, and a
    // swap would still compile.
    r.levels = {static_cast<int>(WholeMember(levels, "food", 0, kInt)),
                static_cast<int>(WholeMember(levels, "baseHp", 0, kInt)),
                static_cast<int>(WholeMember(levels, "playerAge", 0, kInt)),
                static_cast<int>(WholeMember(levels, "enemyAge", 0, kInt)),
                static_cast<int>(WholeMember(levels, "timeline", 0, kInt))};
    const Json& power = ObjectMember(*j, "power");
    r.power = {SecondsMember(power, "damage"), SecondsMember(power, "hp")};
    r.earned = BySourceFrom(ObjectMember(*j, "earned"), "earned");
    r.spent = BySourceFrom(ObjectMember(*j, "spent"), "spent");
    return r;
  } catch (const std::exception& e) {
    // Checks that fail above end here, and the partly filled record is dropped; text that does not
    // parse has already returned with TryParse's message.
    error = e.what();
    return std::nullopt;
  }
}
