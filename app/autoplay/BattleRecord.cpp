#include "app/autoplay/BattleRecord.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/simulate/CheckedJson.h"
#include "engine/io/Json.h"

std::string ToJsonLine(const BattleRecord& r) {
  engine::json::Json j;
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
  return engine::json::Dump(j);
}

std::optional<BattleRecord> FromJsonLine(const std::string& line, std::string& error) {
  auto j = engine::json::TryParse(line, &error);
  if (!j) return std::nullopt;
  try {
    if (!j->is_object()) throw std::runtime_error("not an object");
    constexpr std::int64_t kInt = std::numeric_limits<int>::max();
    BattleRecord r;
    r.player = static_cast<int>(WholeMember(*j, "player", 0, kMaxPlayers - 1));
    r.seed = static_cast<std::uint32_t>(WholeMember(*j, "seed", 0, std::numeric_limits<std::uint32_t>::max()));
    r.battle = static_cast<int>(WholeMember(*j, "battle", 1, kMaxBattles));
    r.kind = TextMember(*j, "kind");
    // A word, so a forged kind cannot bring markup or control bytes into a summary.
    if (r.kind.empty() || r.kind.size() > 32 ||
        !std::all_of(r.kind.begin(), r.kind.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      throw std::runtime_error("kind is not a word of lower-case letters");
    if (!j->contains("won") || !j->at("won").is_boolean()) throw std::runtime_error("won is not true or false");
    r.won = j->at("won").get<bool>();
    r.timeline = static_cast<int>(WholeMember(*j, "timeline", 0, kInt));
    r.age = static_cast<int>(WholeMember(*j, "age", 0, kInt));
    r.playerAge = static_cast<int>(WholeMember(*j, "playerAge", 0, kInt));
    r.seconds = SecondsMember(*j, "seconds");
    r.coins = WholeMember(*j, "coins", 0, std::numeric_limits<std::int64_t>::max());
    return r;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}
