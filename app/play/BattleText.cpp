/*
 * Renders the running fight as text and gives its buttons readable labels. BattleText reads the
 * shared GameServices state, picks whom the player is fighting, and adds the lane drawn by
 * LaneText. LaneText maps world x positions onto character cells, calling Place once for each
 * side. Nothing is kept between calls, so each text shows the moment it was asked for.
 */
#include "app/play/BattleText.h"

#include <cmath>
#include <sstream>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"
#include "battle/Skill/BaseSkillUI/SkillButton.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Data/Player.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "modes/HeroUI/HeroUI.h"

namespace {

constexpr int kLaneWidth = 60;

std::string HitPoints(const BaseCharacterController* base) {
  if (!base) return "-";
  // Rounding up keeps a unit with 0.2 hit points at 1 rather than 0, and negative values show as
  // 0.
  auto whole = [](float v) { return std::to_string(static_cast<long long>(std::ceil(std::max(v, 0.0f)))); };
  return whole(base->CurrentHp) + "/" + whole(base->MaxHp);
}

// Marks one side's living, active units on the lane. The side's own tower is skipped, as it only
// fixes an end of the lane.
void Place(std::string& lane, const CharacterList& side, const BaseCharacterController* base, float from, float to,
           char mark) {
  for (auto& entry : side) {
    BaseCharacterController* unit = entry.Get();
    if (!unit || unit == base || !unit->gameObject()->activeInHierarchy() || !unit->IsAlive()) continue;
    // With from -10, to 10 and 60 cells, a unit at x 2.5 gives t 0.625 and cell 37. A unit at x 10
    // would give cell 60, so the clamp puts it in 59; units beyond either end land in the end
    // cells.
    float t = (unit->transform()->position().x - from) / (to - from);
    int cell = std::clamp(static_cast<int>(t * static_cast<float>(lane.size())), 0, static_cast<int>(lane.size()) - 1);
    char& c = lane[static_cast<std::size_t>(cell)];
    // Several units of one side share their mark; a cell already holding the other side's mark, or
    // an 'x', becomes 'x'.
    c = (c == ' ' || c == mark) ? mark : 'x';
  }
}

}  // namespace

std::string LaneText(int width) {
  auto& fight = GameServices::Instance();
  TowerController* own = fight.playerTower.Get();
  TowerController* enemy = fight.enemyTower.Get();
  std::string lane(static_cast<std::size_t>(width), ' ');
  // A missing tower is replaced by a fixed end, so the lane can still be drawn.
  float from = own ? own->transform()->position().x : -10.0f;
  float to = enemy ? enemy->transform()->position().x : 10.0f;
  // Equal ends would make Place divide by zero.
  if (from == to) to = from + 1;
  Place(lane, fight.playerList, own, from, to, '>');
  Place(lane, fight.enemyList, enemy, from, to, '<');
  return "|" + lane + "|";
}

std::string BattleText() {
  auto& fight = GameServices::Instance();
  if (fight.gameState() == GameState::Lobby) return "";
  std::ostringstream out;
  const BaseCharacterController* enemy = fight.enemyTower.Get();
  const char* enemyName = "enemy";
  // The dungeons have no enemy base: in the Boss dungeon the boss, first of its side, is what the player fights.
  if (fight.gameState() == GameState::Boss) {
    // An empty enemy list leaves no boss to show, and the line then reads "boss -".
    enemy = fight.enemyList.empty() ? nullptr : fight.enemyList.front().Get();
    enemyName = "boss";
  } else if (fight.gameState() == GameState::Zombie || fight.gameState() == GameState::Legend) {
    enemy = nullptr;
  }
  out << "fight ";
  if (fight.gameState() == GameState::EndGame)
    out << (fight.isWin ? "won" : "lost") << "  coins " << Player::CurrentUser().GetResource(ResourceID::CoinInGame);
  else
    out << engine::EnumToString(fight.gameState());
  out << "  base " << HitPoints(fight.playerTower.Get());
  if (enemy || fight.gameState() == GameState::Boss) out << "  " << enemyName << " " << HitPoints(enemy);
  out << "  food " << Player::CurrentUser().GetResource(ResourceID::Food) << "  speed x" << engine::Time::timeScale()
      << "\n"
      << "lane " << LaneText(kLaneWidth) << "\n";
  return out.str();
}

void LabelBattleWidgets(std::vector<ScreenWidget>& widgets) {
  for (ScreenWidget& w : widgets) {
    const engine::GameObject* go = w.object.Get();
    if (!go) continue;
    // A unit id of 0 gets no label here, and the widget keeps the one it had.
    if (auto* unit = go->GetComponent<HeroUI>(); unit && unit->unitId() != 0) {
      w.label = LocalizationUtils::GetGeneralLocalized(TextFormat::Format(LocalizeKeys::UNIT_NAME, unit->unitId()));
      if (unit->resourceText) w.label += ", " + PlainText(unit->resourceText->text) + " food";
    } else if (auto* skill = go->GetComponent<SkillButton>(); skill && skill->skillIcon) {
      // The icon's sprite names the skill: "sprite-ui-meteor-icon".
      std::string icon = skill->skillIcon->sprite.name;
      constexpr std::string_view kHead = "sprite-ui-", kTail = "-icon";
      // The name above is 21 characters long; dropping 10 in front and 5 behind leaves "meteor".
      // The length test matters because head and tail can overlap: "sprite-ui-icon" passes both
      // other tests with 14 characters, and 14 - 15 would wrap round.
      if (icon.starts_with(kHead) && icon.ends_with(kTail) && icon.size() > kHead.size() + kTail.size())
        w.label = icon.substr(kHead.size(), icon.size() - kHead.size() - kTail.size()) + " skill";
    }
  }
}
