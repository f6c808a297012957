/*
 * Builds the panel's widgets and carries out each button press on the current player's record, the
 * notification center, the haptics or the ads SDK. Build ties every button to a method through one
 * table, and a press runs that method on the component. The resource buttons all go through
 * AddTypedAmount, which reads the shared input field at the moment of the press, bounds the change
 * and then posts the events the button named. Small text helpers turn typed input into numbers and
 * give nothing for input that does not read, so a mistyped field changes nothing.
 */
#include "services/Cheat/CheatControl.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Data/Player.h"
#include "core/Haptic/HapticController.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Debug.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/EquipmentDataConfig.h"
#include "services/Mediation/AdsManager.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  // A text of nothing but spaces ends here; past this check the search from the end is sure to
  // find a character.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The whole text (spaces around it allowed) as a number of type T, or nothing.
template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars accepts a leading minus but no plus, so "+50" has to become "50" first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The conversion stops at the first character that does not fit: "12abc" gives 12 with ptr on
  // the "a", and only the comparison with end refuses it. A number too large for T is refused
  // through the error code.
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Keeps empty parts, so "0.5||1" gives "0.5", "" and "1", and an empty text gives one empty part.
// The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

void Post(std::initializer_list<std::string_view> events) {
  for (std::string_view event : events) NotificationCenter::Instance().Post(event);
}

}  // namespace

CheatControl& CheatControl::Build(engine::Transform& parent) {
  auto* panel = engine::GameObject::Create("CheatPanel", &parent);
  panel->SetActive(false);
  auto* control = panel->AddComponent<CheatControl>();
  control->inputField = AddWidget<engine::InputField>(panel->transform(), "InputField");
  control->inputFieldHaptic = AddWidget<engine::InputField>(panel->transform(), "InputFieldHaptic");
  // A new button needs only a row here: the object name and the method its press runs.
  const std::pair<const char*, void (CheatControl::*)()> actions[] = {
      {"GoldCheat", &CheatControl::GoldCheatOnClick},
      {"GemCheat", &CheatControl::GemCheatOnClick},
      {"FoodCheat", &CheatControl::FoodCheatOnClick},
      {"GoldenKeyCheat", &CheatControl::GoldenKeyCheatOnClick},
      {"LegendKeyCheat", &CheatControl::LegendKeyCheatOnClick},
      {"BossKeyCheat", &CheatControl::BossKeyCheatOnClick},
      {"EssenceCheat", &CheatControl::EssenceCheatOnClick},
      {"MonsterCheat", &CheatControl::MonsterCheatOnClick},
      {"TalentCheat", &CheatControl::TalentCheatOnClick},
      {"Haptic", &CheatControl::HapticOnClick},
      {"TimelineUp", &CheatControl::TimelineUp},
      {"AgeEnemyUp", &CheatControl::AgeEnemyUp},
      {"BattleCountUp", &CheatControl::BattleCountUp},
      {"CheatEQM", &CheatControl::CheatEQM},
      {"CheatPassEvent", &CheatControl::CheatPassEvent},
      {"OpenDebugAds", &CheatControl::OpenDebugAds},
  };
  // Each listener copies the method pointer, since the table ends with this function, and holds
  // the component by plain pointer, so the component has to be alive whenever a button is pressed.
  for (const auto& [name, action] : actions)
    AddButton(panel->transform(), name)->onClick.AddListener([control, action = action] { (control->*action)(); });
  return *control;
}

void CheatControl::AddTypedAmount(ResourceID resource, std::initializer_list<std::string_view> events) {
  // Whole numbers only: "2.5" stops at the dot and is refused.
  const std::optional<std::int64_t> amount = Parse<std::int64_t>(inputField->text);
  if (!amount) return;
  UserInfo& user = Player::CurrentUser();
  const std::int64_t balance = user.GetResource(resource);
  std::int64_t change = *amount;
  if (change < 0) {
    // With a balance of 50 and a typed -80, the larger of -80 and -50 is taken, so 50 is removed
    // and 0 remains. A balance already below 0 counts as 0 here, which makes the change 0 instead
    // of raising it.
    change = std::max(change, -std::max<std::int64_t>(balance, 0));
  } else if (balance > std::numeric_limits<std::int64_t>::max() - change) {
    engine::Debug::LogWarning("Cheat: adding " + std::to_string(change) + " would overflow the balance; refused");
    return;
  }
  user.AddResource(resource, change, true);
  // Reached only once the balance has been changed; an unreadable or refused amount posts nothing.
  Post(events);
}

void CheatControl::GoldCheatOnClick() { AddTypedAmount(ResourceID::Coin, {NT::UpdateEnhancedUI}); }
void CheatControl::GemCheatOnClick() { AddTypedAmount(ResourceID::Gem, {NT::UpdateGachaUI}); }
void CheatControl::FoodCheatOnClick() { AddTypedAmount(ResourceID::Food, {NT::UpdateGamePlayUI}); }
void CheatControl::GoldenKeyCheatOnClick() { AddTypedAmount(ResourceID::ZombieKey, {NT::UpdateDungeonUI}); }
void CheatControl::LegendKeyCheatOnClick() { AddTypedAmount(ResourceID::LegendKey, {NT::UpdateDungeonUI}); }
void CheatControl::BossKeyCheatOnClick() { AddTypedAmount(ResourceID::BossKey, {NT::UpdateDungeonUI}); }
void CheatControl::EssenceCheatOnClick() { AddTypedAmount(ResourceID::Essence, {NT::UpdateGachaUI, NT::UpdateHeroUI}); }
void CheatControl::MonsterCheatOnClick() { AddTypedAmount(ResourceID::MonsterCoin, {NT::UpdateEnhancedUI}); }
void CheatControl::TalentCheatOnClick() { AddTypedAmount(ResourceID::TalentToken, {NT::UpdateTalentUI}); }

void CheatControl::HapticOnClick() {
  const std::string& text = inputFieldHaptic->text;
  const std::vector<std::string_view> parts = Split(text, '|');
  // Parts after the third are ignored, while an empty one among the first three fails to parse and
  // stops the test.
  if (parts.size() < 3) return;
  const auto amplitude = Parse<float>(parts[0]);
  const auto frequency = Parse<float>(parts[1]);
  const auto duration = Parse<float>(parts[2]);
  if (!amplitude || !frequency || !duration) return;
  HapticController::Instance()->VibrateOne(*amplitude, *frequency, *duration);
  engine::Debug::Log("HAPTIC-" + text + " | a=" + TextFormat::FloatText(*amplitude) +
                     " | f=" + TextFormat::FloatText(*frequency) + " | d=" + TextFormat::FloatText(*duration));
}

void CheatControl::TimelineUp() {
  try {
    Player::CurrentUser().TravelTimeline();
  } catch (const std::exception& e) {
    // The last timeline has no next one; the record is left as it was.
    engine::Debug::LogWarning(std::string("Cheat: no timeline to travel to: ") + e.what());
  }
}

void CheatControl::AgeEnemyUp() { Player::CurrentUser().EvolveEnemyState(); }

// Raises the count directly on the record and posts no event.
void CheatControl::BattleCountUp() { Player::CurrentUser().BattleCount += 100; }

void CheatControl::CheatEQM() {
  UserInfo& user = Player::CurrentUser();
  // Goes by the design table, so equipment added there is covered without a change here; each
  // press adds one more of every row.
  for (const EqmInfo& row : DesignTableOf<EquipmentDataConfig>().items) user.AddEqm(row.id, 1);
}

void CheatControl::CheatPassEvent() { NotificationCenter::Instance().Post(NT::CheatEvent); }

void CheatControl::OpenDebugAds() { AdsManager::Instance()->ShowMediationDebugger(); }
