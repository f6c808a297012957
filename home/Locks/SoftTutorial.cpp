/*
 * Shows or hides a step's arrow from the user's progress, driven by notifications instead of a
 * per-frame update. Awake subscribes only while the step is open; from then on each enabling and
 * each resource post runs CheckActive, which asks ConditionHolds. A post under the step's own key
 * hides the arrow through DeActive. The step must be set before Awake and stay the same until
 * OnDestroy, since both build the key from it.
 */
#include "home/Locks/SoftTutorial.h"

#include <string>

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI::Tutorial {

namespace {

bool IsComplete(SoftTutorialType type) { return Player::CurrentUser().Tutorial.IsComplete(type); }

}  // namespace

SoftTutorial* SoftTutorial::AddTo(engine::Transform* control, SoftTutorialType step) {
  auto* tutorial = engine::GameObject::Create("Tutorial", control)->AddComponent<SoftTutorial>();
  tutorial->softTutorialType = step;
  tutorial->arrow = engine::GameObject::Create("Arrow", tutorial->transform());
  // Drawn over its control, the arrow lets the tap through to it.
  tutorial->arrow->AddComponent<engine::RectTransform>();
  tutorial->arrow->AddComponent<engine::Image>()->raycastTarget = false;
  return tutorial;
}

// One key per step: the shared prefix followed by the step's enum name, so a post reaches the
// arrows of that step and leaves the others alone.
std::string SoftTutorial::DeActiveKey() const {
  return std::string(NT::TutorialDeActive) + engine::EnumToString(softTutorialType);
}

void SoftTutorial::Awake() {
  // A completed step hides its holder and returns before subscribing; isRegister stays false,
  // which tells OnDestroy that there is nothing to remove.
  if (IsComplete(softTutorialType)) {
    gameObject()->SetActive(false);
    return;
  }
  auto& hub = NotificationCenter::Instance();
  hub.Add(NT::UpdateResource, this, &SoftTutorial::CheckActive);
  hub.Add(DeActiveKey(), this, &SoftTutorial::DeActive);
  // Finishing a quest need not change a resource, so the quest step listens for quest changes as
  // well.
  if (softTutorialType == SoftTutorialType::DailyQuest) hub.Add(NT::QuestChange, this, &SoftTutorial::CheckActive);
  isRegister = true;
}

// Mirrors the subscriptions of Awake one by one; one left behind would have the hub call a
// destroyed component.
void SoftTutorial::OnDestroy() {
  if (!isRegister) return;
  auto& hub = NotificationCenter::Instance();
  hub.Remove(NT::UpdateResource, this, &SoftTutorial::CheckActive);
  hub.Remove(DeActiveKey(), this, &SoftTutorial::DeActive);
  if (softTutorialType == SoftTutorialType::DailyQuest) hub.Remove(NT::QuestChange, this, &SoftTutorial::CheckActive);
}

void SoftTutorial::OnEnable() { CheckActive(); }

bool SoftTutorial::ConditionHolds() const {
  // Completion outranks the conditions below, most of which stay true once reached: 8 coins would
  // otherwise bring the upgrade arrow back after the step is done.
  if (IsComplete(softTutorialType)) return false;
  UserInfo& user = Player::CurrentUser();
  switch (softTutorialType) {
    case SoftTutorialType::FirstBattle:
      return true;
    case SoftTutorialType::FirstUnit:
      // Food counts only during a battle: 3 food outside of one shows no arrow.
      return GameServices::Instance().gameState() == GameState::Battle && user.GetResource(ResourceID::Food) >= 3;
    case SoftTutorialType::FirstUpgrade:
      return user.GetResource(ResourceID::Coin) >= 8;
    case SoftTutorialType::FirstEvolution:
      return user.BattleCount >= 3;
    case SoftTutorialType::FirstGacha:
      return user.GetResource(ResourceID::Gem) >= 100;
    case SoftTutorialType::FirstUpgradeTab:
      return user.BattleCount >= 1;
    case SoftTutorialType::DailyQuest:
      // Aims at the very first quest: it is ready to be claimed while none has been counted yet.
      return user.Tracking.QuestCount == 0 && user.CurrentQuest.IsComplete();
    case SoftTutorialType::FreeFood:
      // Exactly 2, not at least 2: the arrow's condition fails again from the third battle on.
      return user.BattleCount == 2;
    case SoftTutorialType::LuckyWheel:
      return false;
  }
  return false;
}

void SoftTutorial::CheckActive() {
  if (ConditionHolds())
    Active();
  else if (arrow)
    arrow->SetActive(false);
}

void SoftTutorial::Active() {
  if (arrow) arrow->SetActive(true);
  isActived = true;
}

void SoftTutorial::DeActive() {
  if (arrow) arrow->SetActive(false);
  isActived = false;
}

void SoftTutorial::CheckComplete() {
  if (IsComplete(softTutorialType)) gameObject()->SetActive(false);
}

}  // namespace UI::Tutorial
