/*
 * Carries the player from choosing a stage to entering a battle or auto-completing. The arrows
 * change the stage field on the user, and SetUIMode of the concrete popup then redraws from it.
 * Both ways to pay try a key first and fall back to a rewarded ad. The widgets are optional, so a
 * popup without one of them skips that step.
 */
#include "modes/Dungeon/DungeonModeInfoPopup.h"

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Image.h"
#include "services/Mediation/RewardAdFor.h"

namespace {

constexpr float FlySpread = 0.2f;

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void DungeonModeInfoPopup::OnCreated() {
  // Listeners attach only to buttons that exist by now, so the widget tree must be built before
  // this runs.
  if (previousButton) previousButton->onClick.AddListener([this] { UpdateAge(-1); }, this);
  if (nextButton) nextButton->onClick.AddListener([this] { UpdateAge(1); }, this);
  if (enterButton) enterButton->onClick.AddListener([this] { OnEnterBattle(); }, this);
  if (autoCompleteButton) autoCompleteButton->onClick.AddListener([this] { OnAutoComplete(); }, this);
}

void DungeonModeInfoPopup::OnSet(const engine::SceneData& data) {
  const auto* reward = data.As<ResourceData>();
  if (!reward) return;
  _resourceData = *reward;
  FlyIn(_resourceData);
}

// Used when the popup opens. The arrows call SetUIMode alone, since the reset here would undo
// their step.
void DungeonModeInfoPopup::ReloadUI() {
  (Player::CurrentUser().*_mode.resetStage)();
  SetUIMode();
}

void DungeonModeInfoPopup::UpdateAge(int delta) {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  // There is no clamping here: SetArrows keeps the selection in range by hiding the arrow that
  // would leave it.
  Player::CurrentUser().*_mode.currentStage += delta;
  SetUIMode();
}

bool DungeonModeInfoPopup::HasEntry() const { return _mode.Keys() > 0 || _mode.Ads() > 0; }

void DungeonModeInfoPopup::SetAvailable(engine::Button& button) const {
  const bool available = HasEntry();
  button.interactable = available;
  if (engine::Image* image = button.image())
    image->sprite =
        IconHelper::GetButtonSprite(std::string(available ? ButtonName::BLUE_BUTTON : ButtonName::GREY_BUTTON));
}

// With the talent and highest stage 5, stage 3 offers auto-complete, while stage 5 offers it only
// once the completion flag is set. Without the talent the enter button is always the one shown.
void DungeonModeInfoPopup::SetButtonStatus(bool skipTalentActive) {
  const UserInfo& user = Player::CurrentUser();
  const bool atHighest = _mode.CurrentStage() == _mode.HighestStage();
  const bool autoComplete = skipTalentActive && (!atHighest || user.*_mode.isComplete);
  SetShown(enterButton, !autoComplete);
  SetShown(autoCompleteButton, autoComplete);
  engine::Button* target = autoComplete ? autoCompleteButton.Get() : enterButton.Get();
  if (target) SetAvailable(*target);
}

std::string DungeonModeInfoPopup::RequiredText(std::string_view keyFormat, std::string_view adsFormat) const {
  const DungeonModeData& data = _mode.Data();
  const std::int64_t keys = _mode.Keys();
  const int ads = _mode.Ads();
  if (keys > 0) return TextFormat::Format(keyFormat, keys, data.dailyResData.value);
  if (ads > 0) return TextFormat::Format(adsFormat, ads, data.freeAdsNumber);
  return TextFormat::Format(keyFormat, 0, data.dailyResData.value);
}

void DungeonModeInfoPopup::SetLevelText() {
  if (!levelText) return;
  const auto [chapter, stage] = GlobalFunction::ProcessNumber(_mode.CurrentStage());
  levelText->text = TextFormat::Format("{0}-{1}", chapter, stage);
}

// With highest stage 3, stage 1 shows only the next arrow, stage 2 both and stage 3 only the
// previous one. A stage of 0 or less shows neither.
void DungeonModeInfoPopup::SetArrows() {
  const int stage = _mode.CurrentStage();
  SetShown(previousButton, stage > 1);
  SetShown(nextButton, stage > 0 && stage < _mode.HighestStage());
}

void DungeonModeInfoPopup::OnEnterBattle() {
  if (!CanEnter()) return;
  const std::int64_t keys = _mode.Keys();
  if (keys > 0)
    EnterBattle(DungeonEntry::Key);
  else if (keys == 0 && _mode.Ads() > 0)
    ShowRewardAdsFor(EntryAdPlacement, this, &DungeonModeInfoPopup::OnEnterByAd);
}

// The ad entry is spent here, in the ad's callback, and not at the click that started the ad.
void DungeonModeInfoPopup::OnEnterByAd() {
  Player::CurrentUser().SetCurrentAdsNumber(_mode.ModeId());
  EnterBattle(DungeonEntry::Ad);
}

// The game state is set before the battle screen is pushed. The entry kind travels as the screen's
// data, so the battle can tell whether a win still has a key to spend.
void DungeonModeInfoPopup::EnterBattle(DungeonEntry entry) {
  engine::SceneManager* scenes = manager();
  if (!scenes) return;
  scenes->Close();
  GameServices::Instance().SetGameState(_mode.state);
  scenes->PushScreen(std::string(_mode.battleScene), entry);
}

// Unlike entering a battle, this takes the key at once, because no fight follows that could spend
// it on a win.
void DungeonModeInfoPopup::OnAutoComplete() {
  const std::int64_t keys = _mode.Keys();
  if (keys > 0) {
    Player::CurrentUser().AddResource(_mode.Data().dailyResData.resourceType, -1, true);
    ProcessReward();
  } else if (keys == 0 && _mode.Ads() > 0) {
    ShowRewardAdsFor(EntryAdPlacement, this, &DungeonModeInfoPopup::OnAutoCompleteByAd);
  }
}

void DungeonModeInfoPopup::OnAutoCompleteByAd() {
  Player::CurrentUser().SetCurrentAdsNumber(_mode.ModeId());
  ProcessReward();
}

void DungeonModeInfoPopup::FlyIn(const ResourceData& reward) const {
  const std::int64_t icons = FlownIcons(reward.value);
  if (reward.value <= 0 || icons <= 0) return;
  // The reward is already in the balance, so the counter starts below it: balance 130 with a
  // reward of 30 counts up from 100.
  const std::int64_t balance = Player::CurrentUser().GetResource(reward.resourceType);
  ResourceVisualDisplayer::Instance()->ShowVisualResources({reward.resourceType, icons}, engine::Vector3{}, FlySpread,
                                                           balance - reward.value);
}
