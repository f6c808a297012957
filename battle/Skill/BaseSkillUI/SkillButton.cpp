/*
 * Turns a click into one cast of the bound skill. A click goes through OnTriggerSkill, directly or
 * after a rewarded ad, to UseSkill, which takes a use off the model and starts the strategy's
 * task. CanUseSkill reads that count through the strategy, so SetData must be given a strategy and
 * a model pointer that lead to the same model object.
 */
#include "battle/Skill/BaseSkillUI/SkillButton.h"

#include "core/Data/Player.h"
#include "core/Haptic/HapticController.h"
#include "core/Utilities/Extensions/GameExtensions.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Handle.h"
#include "rules/Skill/SkillHelper.h"
#include "services/Mediation/AdsManager.h"

void SkillButton::Awake() {
  if (skillButton) skillButton->onClick.AddListener([this] { OnTriggerSkill(); }, this);
  if (goAd) goAd->SetActive(false);
}

void SkillButton::SetData(std::shared_ptr<ISkillStrategy> skillStrategy, std::shared_ptr<SkillModel> skillModel,
                          engine::CancellationToken cancellationToken) {
  _skillStrategy = std::move(skillStrategy);
  _skillModel = std::move(skillModel);
  _cancellationToken = cancellationToken;
  _skillType = _skillStrategy ? _skillStrategy->skillType() : ::SkillType{};
  UpdateButtonBehaviour();
  std::string name = GameExtensions::ToLowercaseFormat(TextFormat::Format(SPRITE_NAME_FORMAT, _skillType));
  if (skillIcon) skillIcon->sprite = SkillHelper::GetSkillIcon(name);
}

void SkillButton::ShowAd(bool isShow) {
  if (goAd) goAd->SetActive(isShow);
}

void SkillButton::UpdateButtonBehaviour() {
  if (skillButton) skillButton->interactable = CanUseSkill();
}

void SkillButton::OnTriggerSkill() {
  if (!CanUseSkill()) return;
  // goAd doubles as the switch between the two ways: while it is active the ad comes first,
  // otherwise the skill fires at once.
  if (!goAd || !goAd->activeSelf()) {
    UseSkill();
    return;
  }
  engine::Handle<SkillButton> self(this);
  AdsManager::Instance()->ShowRewardAds(PREMIUM_PLACEMENT,
                                        [self] {
                                          // The ad may end after the battle screen is gone.
                                          if (!self) return;
                                          if (self->goAd) self->goAd->SetActive(false);
                                          Player::CurrentUser().CanTriggerFlashSalePremiumSkill();
                                          self->UseSkill();
                                        },
                                        {});
}

void SkillButton::UseSkill() {
  if (!_skillStrategy || !_skillModel) return;
  HapticController::Instance()->VibrateOne(HapticLevel::HARD);
  // Lowered before the cast starts and before the refresh below, so with one use left the count
  // becomes 0 and the button turns unclickable.
  _skillModel->TriggerCountCanUse -= 1;
  _skillStrategy->TriggerSkillActionAsync(_cancellationToken).Forget();
  UpdateButtonBehaviour();
}
