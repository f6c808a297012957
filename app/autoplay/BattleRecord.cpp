#include "app/autoplay/BattleRecord.h"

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
    auto whole = [&](const char* key) {
      const auto& v = j->at(key);
      if (!v.is_number_integer()) throw std::runtime_error(std::string(key) + " is not a whole number");
      return v.get<std::int64_t>();
    };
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
    return r;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}
