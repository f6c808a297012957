/*
 * Puts a unit of the player's line-up beside the enemy unit at the same position. OnSet collects
 * the ids of both sides and the number of unlocked units, then ReloadUI draws the position in
 * _index. The step buttons move _index by one and draw again. _index counts from 1 while the lists
 * count from 0, so list reads use _index - 1 and happen only after HasUnitsAtIndex has agreed.
 */
#include "popups/Stat/CompareStatPopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/scenes/SceneManager.h"

namespace {

// Both sides get the same view with the same child names; only the name of the parent widget tells
// them apart.
UnitStatItemView* AddUnitView(engine::Transform* parent, const char* name) {
  auto* view = AddWidget<UnitStatItemView>(parent, name);
  engine::Transform* t = view->transform();
  view->timelineText = AddWidget<engine::Text>(t, "timelineText");
  view->unitIcon = AddWidget<engine::Image>(t, "unitIcon");
  view->damageValue = AddWidget<engine::Text>(t, "damageValue");
  view->healthValue = AddWidget<engine::Text>(t, "healthValue");
  return view;
}

}  // namespace

engine::Controller* CompareStatPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<CompareStatPopup>();
  engine::Transform* t = root.transform();
  popup->curPlayerUnitName = AddWidget<engine::Text>(t, "curPlayerUnitName");
  popup->playerUnit = AddUnitView(t, "playerUnit");
  popup->enemyUnit = AddUnitView(t, "enemyUnit");
  popup->previousButton = AddButton(t, "previousButton");
  popup->nextButton = AddButton(t, "nextButton");
  popup->closePopupButton = AddButton(t, "CloseButton");
  return popup;
}

void CompareStatPopup::OnCreated() {
  previousButton->onClick.AddListener([this] { OnClickPreviousUnit(); });
  nextButton->onClick.AddListener([this] { OnClickNextUnit(); });
  closePopupButton->onClick.AddListener([this] { ClosePopup(); });
}

void CompareStatPopup::OnSet(const engine::SceneData& data) {
  // Without an id the earlier position stays. An id outside the line-up gives -1, which
  // HasUnitsAtIndex rejects.
  if (const int* unitId = data.As<int>()) _index = GetUnitIndex(*unitId);
  const UserInfo& user = Player::CurrentUser();
  _maxUnit = 0;
  _playerUnitIds.clear();
  // Locked units enter the list too, but only unlocked ones raise _maxUnit. With two unlocked
  // units followed by a locked one, the list has 3 entries and _maxUnit is 2, so the next button
  // stops at position 2.
  for (const auto& [id, unlocked] : user.CurrentUnits) {
    _playerUnitIds.push_back(id);
    if (unlocked) ++_maxUnit;
  }
  _enemyUnitIds = user.GetCurrentEnemyIds();
  ReloadUI();
}

int CompareStatPopup::GetUnitIndex(int unitId) const {
  int position = 1;
  // Walks CurrentUnits in the same order as OnSet, so a returned position p matches
  // _playerUnitIds[p - 1]. In a line-up of 4, 7, 9 the id 7 gives position 2, which is entry 1 of
  // the list.
  for (const auto& [id, unlocked] : Player::CurrentUser().CurrentUnits) {
    if (id == unitId) return position;
    ++position;
  }
  return -1;
}

bool CompareStatPopup::HasUnitsAtIndex() const {
  // The upper bound is the shorter line-up: with four player units and three enemy units, position
  // 4 is refused.
  return _index >= 1 && _index <= static_cast<int>(_playerUnitIds.size()) &&
         _index <= static_cast<int>(_enemyUnitIds.size());
}

void CompareStatPopup::ReloadUI() {
  SetButtonUI();
  SetUnitUI();
  curPlayerUnitName->text = HasUnitsAtIndex() ? LocalizationUtils::GetGeneralLocalized(TextFormat::Format(
                                                    LocalizeKeys::UNIT_NAME, _playerUnitIds[_index - 1]))
                                              : std::string();
}

// A position without a unit on either side (an id outside the line-up, a first opening without one, a short enemy
// line-up) shows nothing and offers no step.
void CompareStatPopup::SetButtonUI() {
  const bool valid = HasUnitsAtIndex();
  // The two flags are kept because the click handlers test them again before moving _index, so a
  // tap can't step past the ends.
  _canPrevious = valid && _index > 1;
  _canNext = valid && _index > 0 && _index < _maxUnit;
  previousButton->gameObject()->SetActive(_canPrevious);
  nextButton->gameObject()->SetActive(_canNext);
}

void CompareStatPopup::SetUnitUI() {
  const bool valid = HasUnitsAtIndex();
  playerUnit->gameObject()->SetActive(valid);
  enemyUnit->gameObject()->SetActive(valid);
  // Leaves before the list reads below, which would be out of range for a position such as 0 or
  // -1.
  if (!valid) return;
  // Neither task is awaited, so this method returns without waiting for the two views to finish
  // filling.
  playerUnit->SetData(_playerUnitIds[_index - 1]).Forget();
  enemyUnit->SetData(_enemyUnitIds[_index - 1]).Forget();
}

void CompareStatPopup::OnClickPreviousUnit() {
  // The flag was set for the current _index and means it is above 1, so the step down can't go
  // below 1. ReloadUI must follow the step, as it works out both flags for the new position.
  if (!_canPrevious) return;
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  --_index;
  ReloadUI();
}

void CompareStatPopup::OnClickNextUnit() {
  // The flag means _index is below _maxUnit, so the step can at most reach the number of unlocked
  // units.
  if (!_canNext) return;
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  ++_index;
  ReloadUI();
}

void CompareStatPopup::ClosePopup() { manager()->Close(); }
