#include "app/autoplay/BattleRecord.h"

#include <stdexcept>

#include "engine/io/Json.h"

namespace {

using engine::json::Json;

std::int64_t Whole(const Json& v, const std::string& key) {
  if (!v.is_number_integer()) throw std::runtime_error(key + " is not a whole number");
  return v.get<std::int64_t>();
}

int Small(const Json& v, const std::string& key) { return static_cast<int>(Whole(v, key)); }

Json ToJson(const Amounts& amounts) {
  Json j = Json::object();
  for (const auto& [name, amount] : amounts) j[name] = amount;
  return j;
}

Amounts AmountsFrom(const Json& j, const std::string& key) {
  if (!j.is_object()) throw std::runtime_error(key + " is not an object");
  Amounts out;
  for (const auto& [name, v] : j.items()) out[name] = Whole(v, key + "." + name);
  return out;
}

Json ToJson(const AmountsBySource& bySource) {
  Json j = Json::object();
  for (const auto& [source, amounts] : bySource) j[source] = ToJson(amounts);
  return j;
}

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
    auto whole = [&](const char* key) { return Whole(j->at(key), key); };
    BattleRecord r;
    r.player = static_cast<int>(whole("player"));
    r.seed = static_cast<std::uint32_t>(whole("seed"));
    r.battle = static_cast<int>(whole("battle"));
    r.kind = j->at("kind").get<std::string>();
    r.won = j->at("won").get<bool>();
    r.timeline = static_cast<int>(whole("timeline"));
    r.age = static_cast<int>(whole("age"));
    r.playerAge = static_cast<int>(whole("playerAge"));
    r.seconds = engine::json::ToFloat(j->at("seconds"));
    r.coins = whole("coins");
    r.day = static_cast<int>(whole("day"));
    r.balances = AmountsFrom(j->at("balances"), "balances");
    const Json& levels = j->at("levels");
    r.levels = {Small(levels.at("food"), "levels.food"), Small(levels.at("baseHp"), "levels.baseHp"),
                Small(levels.at("playerAge"), "levels.playerAge"), Small(levels.at("enemyAge"), "levels.enemyAge"),
                Small(levels.at("timeline"), "levels.timeline")};
    const Json& power = j->at("power");
    r.power = {engine::json::ToFloat(power.at("damage")), engine::json::ToFloat(power.at("hp"))};
    r.earned = BySourceFrom(j->at("earned"), "earned");
    r.spent = BySourceFrom(j->at("spent"), "spent");
    return r;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}
