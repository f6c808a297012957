/*
 * Fills in what the shared unit card leaves open for the campaign: the current user's units, a
 * vibration once an unlock is paid, and the stat popup opened with the card's unit id.
 */
#include "home/UpgradeTab/CharacterItemView.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Haptic/HapticController.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"

void CharacterItemView::Awake() {
  UnitCardView::Awake();
  statButton->onClick.AddListener([this] { OpenStats(); });
}

// Handed out by reference, so a change made through it lands in the user's own record.
engine::OrderedMap<int, bool>& CharacterItemView::Units() const { return Player::CurrentUser().CurrentUnits; }

void CharacterItemView::OnUnlockPaid() { HapticController::Instance()->VibrateOne(HapticLevel::NORMAL); }

void CharacterItemView::OpenStats() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  engine::SceneManager::Instance()->ShowPopup(std::string(SceneName::CompareStatPopup), UnitId());
}
