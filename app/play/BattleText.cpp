#include "app/play/BattleText.h"

#include <cmath>
#include <sstream>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Data/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

constexpr int kLaneWidth = 60;

std::string HitPoints(const BaseCharacterController* base) {
  if (!base) return "-";
  auto whole = [](float v) { return std::to_string(static_cast<long long>(std::ceil(std::max(v, 0.0f)))); };
  return whole(base->CurrentHp) + "/" + whole(base->MaxHp);
}

void Place(std::string& lane, const CharacterList& side, const BaseCharacterController* base, float from, float to,
           char mark) {
  for (auto& entry : side) {
    BaseCharacterController* unit = entry.Get();
    if (!unit || unit == base || !unit->gameObject()->activeInHierarchy() || !unit->IsAlive()) continue;
    float t = (unit->transform()->position().x - from) / (to - from);
    int cell = std::clamp(static_cast<int>(t * static_cast<float>(lane.size())), 0, static_cast<int>(lane.size()) - 1);
    char& c = lane[static_cast<std::size_t>(cell)];
    c = (c == ' ' || c == mark) ? mark : 'x';
  }
}

}  // namespace

std::string LaneText(int width) {
  auto& fight = GameServices::Instance();
  TowerController* own = fight.playerTower.Get();
  TowerController* enemy = fight.enemyTower.Get();
  std::string lane(static_cast<std::size_t>(width), ' ');
  float from = own ? own->transform()->position().x : -10.0f;
  float to = enemy ? enemy->transform()->position().x : 10.0f;
  if (from == to) to = from + 1;
  Place(lane, fight.playerList, own, from, to, '>');
  Place(lane, fight.enemyList, enemy, from, to, '<');
  return "|" + lane + "|";
}

std::string BattleText() {
  auto& fight = GameServices::Instance();
  if (fight.gameState() == GameState::Lobby) return "";
  std::ostringstream out;
  out << "fight " << engine::EnumToString(fight.gameState()) << "  base " << HitPoints(fight.playerTower.Get())
      << "  enemy " << HitPoints(fight.enemyTower.Get()) << "  food "
      << Player::CurrentUser().GetResource(ResourceID::Food) << "  speed x" << engine::Time::timeScale() << "\n"
      << "lane " << LaneText(kLaneWidth) << "\n";
  return out.str();
}
