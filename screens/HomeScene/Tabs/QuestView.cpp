/*
 * Drives the daily-quest strip from the user's battle count and current quest. Awake waits for the
 * battle count if it is too low; InitQuest then shows the strip, registers for quest and language
 * changes and draws it. Those posts and each later enabling go through UpdateUI to Show, which
 * hides the strip when there is no quest. The flags waitsForBattles and haveRegister say which
 * listeners are in place, so each Add is matched by one Remove.
 */
#include "screens/HomeScene/Tabs/QuestView.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/Data/Player.h"
#include "core/Haptic/HapticController.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "rules/Quest/QuestHelper.h"

namespace {
constexpr float kRewardSpread = 0.2f;
}  // namespace

void QuestView::Awake() {
  // Below the threshold the strip listens for battle-count posts. InitQuest is still called at the
  // end of Awake, and its own test hides the strip.
  if (Player::CurrentUser().BattleCount < Constants::QUEST_LOCK_CONDITION) {
    NotificationCenter::Instance().Add(NT::LockFeatureBattleCountUI, this, &QuestView::InitQuest);
    waitsForBattles = true;
  }
  if (buttonQuest) buttonQuest->onClick.AddListener([this] { ClaimQuestOnClick(); }, this);
  InitQuest();
}

void QuestView::OnEnable() {
  // Before registration InitQuest does the first drawing itself. After Hide the flag is false
  // again, so enabling the object does not redraw it until InitQuest has run.
  if (haveRegister) UpdateUI();
}

void QuestView::OnDestroy() {
  // Covers a strip destroyed before it was ever unlocked; once InitQuest has passed the threshold
  // this listener is already gone.
  if (waitsForBattles) NotificationCenter::Instance().Remove(NT::LockFeatureBattleCountUI, this, &QuestView::InitQuest);
  RemoveQuestListeners();
}

void QuestView::InitQuest() {
  if (Player::CurrentUser().BattleCount < Constants::QUEST_LOCK_CONDITION) {
    gameObject()->SetActive(false);
    return;
  }
  // Registered once: a battle count that passes 6 without this post, or several posts, adds nothing more.
  if (waitsForBattles) {
    NotificationCenter::Instance().Remove(NT::LockFeatureBattleCountUI, this, &QuestView::InitQuest);
    waitsForBattles = false;
  }
  // Needed because an earlier call below the threshold, or Hide, may have switched the object off.
  gameObject()->SetActive(true);
  if (!haveRegister) {
    NotificationCenter::Instance().Add(NT::QuestChange, this, &QuestView::UpdateUI);
    NotificationCenter::Instance().Add(NT::ChangeLanguage, this, &QuestView::UpdateUI);
    haveRegister = true;
  }
  UpdateUI();
}

void QuestView::UpdateUI() { Show(Player::CurrentUser().CurrentQuest); }

void QuestView::Show(const QuestData& quest) {
  // With no quest the strip also stops listening, so a later QuestChange post does not bring it
  // back; that takes another InitQuest.
  if (quest.questType == QuestType::None) {
    Hide();
    return;
  }
  const UserInfo& user = Player::CurrentUser();
  const QuestData& current = user.CurrentQuest;
  // Progress equal to the requirement counts as complete: 5 of 5 enables the yellow button and the
  // animation, 4 of 5 leaves the button black and disabled.
  bool complete = current.progress >= current.required;
  if (buttonQuest) {
    buttonQuest->interactable = complete;
    if (engine::Image* background = buttonQuest->image())
      background->sprite =
          IconHelper::GetButtonSprite(std::string(complete ? ButtonName::YELLOW_BUTTON : ButtonName::BLACK_BUTTON));
  }
  if (animator) animator->SetEnabled(complete);
  if (description) description->text = QuestHelper::GetDescription(quest);
  if (resourceText) resourceText->text = std::to_string(QuestHelper::GetResourceReward(current.id).value);
  const auto& daily = user.ListQuestDaily;
  // The place in the day's list is counted from 1: a quest found at index 2 of 5 gives the text
  // the numbers 3 and 5. A quest that is not in the list leaves the text as it was.
  auto position = std::find(daily.begin(), daily.end(), current.id);
  if (position != daily.end() && currentTaskText)
    currentTaskText->text = LocalizationUtils::GetGeneralLocalized(
        "daily_task", static_cast<int>(position - daily.begin()) + 1, static_cast<int>(daily.size()));
}

void QuestView::Hide() {
  gameObject()->SetActive(false);
  RemoveQuestListeners();
}

void QuestView::RemoveQuestListeners() {
  // Hide and OnDestroy can both come here; the flag makes the second call do nothing.
  if (!haveRegister) return;
  NotificationCenter::Instance().Remove(NT::QuestChange, this, &QuestView::UpdateUI);
  NotificationCenter::Instance().Remove(NT::ChangeLanguage, this, &QuestView::UpdateUI);
  haveRegister = false;
}

void QuestView::ClaimQuestOnClick() {
  UserInfo& user = Player::CurrentUser();
  std::optional<ResourceData> reward;
  // A refused claim, or one without a reward, ends here with no sound, vibration or tutorial
  // progress.
  if (!user.ClaimCurrentQuest(reward) || !reward) return;
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  HapticController::Instance()->VibrateOne(HapticLevel::NORMAL);
  // Redraws from CurrentQuest as the claim left it. The starting balance further down is found by
  // subtraction: with 150 now and a reward of 50, the counter starts at 100.
  UpdateUI();
  // The counter counts up from the balance of the rewarded resource before the claim.
  ResourceVisualDisplayer::Instance()->ShowVisualResources(*reward, engine::Vector3::zero(), kRewardSpread,
                                                           user.GetResource(reward->resourceType) - reward->value);
  user.Tutorial.Complete(SoftTutorialType::DailyQuest);
  transform()->localScale = engine::Vector3::one();
}
