/*
 * Checks the skill button from tap to effect, with and without a rewarded ad in between. The
 * fixture installs simulated ad and haptics SDKs, then starts the managers that use them and waits
 * for the first ad. Bound joins a button to a strategy and a one-use model; firing the skill posts
 * a notification, which the fired counter sees. The tests therefore read the result from that
 * counter, the model's remaining uses and the ads shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SkillTestSupport.h"
#include "battle/Skill/BaseSkillModel/SkillModelFactory.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategyFactory.h"
#include "core/Haptic/HapticController.h"
#include "core/Utilities/Constants/GameConfigUtils.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/device/Application.h"
#include "sdk/Sdk.h"
#include "services/Mediation/AdsManager.h"

namespace unit_test {
namespace {

using Vibration = sdk::SimHapticsSdk::Vibration;

class SkillButtonTest : public ::testing::Test {
 protected:
  SkillButtonTest() {
    // Written before Load so that the catalogue is there to be read. It lists buff and shock icons
    // but none for meteor, which the icon test relies on.
    world.assets.Write("SpriteCatalogue.json",
                       R"({"atlases": {"Atlas/skill_icon": ["sprite-ui-buff-icon", "sprite-ui-shock-icon"]}})");
    world.Load();
    engine::Application::Current().persistentDataPath = world.assets.Path().string();
    // Both simulated SDKs are set before HapticController and AdsManager are first asked for, so
    // that those find them.
    sdk::Sdk::Current().Set<sdk::IAdsSdk>(ads);
    sdk::Sdk::Current().Set<sdk::IHapticsSdk>(haptics);
    HapticController::isHapticOn = false;
    HapticController::Instance();
    auto init = AdsManager::Instance()->InitializeMediationAsync();
    world.Step(4);  // the SDK reports its start, then the first ad loads
    EXPECT_TRUE(init.IsCompleted());
  }
  // A button bound to a skill of one use, as the battle screen binds it.
  SkillButton* Bound(SkillType type, bool withAd = false) {
    SkillButton* button = MakeSkillButton(withAd);
    model = SkillModelFactory::GetSkillModel(type, SkillModelData{RowOf(type)});
    auto strategy = SkillStrategyFactory::GetSkillStrategy(type);
    // The strategy takes its model before the button gets either; the fixture keeps the model so
    // that tests can read the uses left.
    strategy->Init(model);
    button->SetData(strategy, model, battle.Token());
    return button;
  }
  // A level row of the skill's kind; the numbers do not matter here.
  static std::shared_ptr<const SkillDataConfigItem> RowOf(SkillType type) {
    // The row type has to match the skill type. Buff is served by the default branch.
    switch (type) {
      case SkillType::Shock:
        return std::make_shared<ShockSkillDataConfigItem>();
      case SkillType::Meteor:
        return std::make_shared<MeteorSkillDataConfigItem>();
      default:
        return std::make_shared<BuffSkillDataConfigItem>();
    }
  }
  bool PremiumOfferArmed() {
    return world.User().userFlashSaleData.FlashSaleSaveData.Contains(GameConfigUtils::FLASH_SALE_PREMIUM_SKILL);
  }

  UnitWorld world;
  std::shared_ptr<sdk::SimAdsSdk> ads = std::make_shared<sdk::SimAdsSdk>();
  std::shared_ptr<sdk::SimHapticsSdk> haptics = std::make_shared<sdk::SimHapticsSdk>();
  engine::CancellationSource battle;
  std::shared_ptr<SkillModel> model;
  PostCounter fired{std::string(NT::UpdateBuffBehaviour)};
};

TEST_F(SkillButtonTest, AFreshButtonIsClickableAndOneClickSpendsTheSingleUse) {
  SkillButton* button = Bound(SkillType::Buff);
  EXPECT_TRUE(button->skillButton->interactable);
  // Click reports whether the button took the tap: true here, false below once it is no longer
  // interactable.
  EXPECT_TRUE(button->skillButton->Click());
  EXPECT_EQ(fired.count, 1);
  EXPECT_EQ(model->TriggerCountCanUse, 0);
  EXPECT_FALSE(button->skillButton->interactable);
  EXPECT_EQ(haptics->played, (std::vector<Vibration>{{0.5f, 0, 0.08f}}));
  // A used skill does nothing, tapped or triggered.
  EXPECT_FALSE(button->skillButton->Click());
  // Calling the handler directly goes past the interactable flag, so this shows that the handler
  // checks the remaining uses itself.
  button->OnTriggerSkill();
  EXPECT_EQ(fired.count, 1);
  EXPECT_EQ(model->TriggerCountCanUse, 0);
}

TEST_F(SkillButtonTest, TheIconIsTheSkillsSpriteByItsLowerCaseName) {
  EXPECT_EQ(Bound(SkillType::Shock)->skillIcon->sprite.name, "sprite-ui-shock-icon");
  EXPECT_EQ(Bound(SkillType::Buff)->skillIcon->sprite.name, "sprite-ui-buff-icon");
  // Not in the atlas: no sprite.
  EXPECT_FALSE(Bound(SkillType::Meteor)->skillIcon->sprite);
}

TEST_F(SkillButtonTest, TheAdMarkStartsHiddenAndShowAdSwitchesIt) {
  SkillButton* button = Bound(SkillType::Buff, true);
  EXPECT_FALSE(button->goAd->activeSelf());
  button->ShowAd(true);
  EXPECT_TRUE(button->goAd->activeSelf());
  button->ShowAd(false);
  EXPECT_FALSE(button->goAd->activeSelf());
  // Hidden, the skill fires without an ad.
  button->skillButton->Click();
  EXPECT_EQ(fired.count, 1);
  EXPECT_TRUE(ads->shownPlacements.empty());
}

TEST_F(SkillButtonTest, InAdModeTheSkillFiresOnlyAfterARewardedAd) {
  SkillButton* button = Bound(SkillType::Buff, true);
  button->ShowAd(true);
  button->skillButton->Click();
  EXPECT_EQ(ads->shownPlacements, std::vector<std::string>{"skill_premium"});
  // The click has only requested the ad. The use is not spent and the button stays clickable until
  // the reward arrives.
  EXPECT_EQ(fired.count, 0);
  EXPECT_TRUE(button->skillButton->interactable);
  world.Step(2);
  EXPECT_EQ(fired.count, 1);
  EXPECT_FALSE(button->goAd->activeSelf());
  // A completed ad also records the premium skill offer; the next test expects none after an ad
  // that ended without a reward.
  EXPECT_TRUE(PremiumOfferArmed());
  EXPECT_FALSE(button->skillButton->interactable);
}

TEST_F(SkillButtonTest, AnAdClosedEarlyFailedOrNotReadyFiresNothing) {
  struct Case {
    const char* name;
    bool fills;
    sdk::SimAdsSdk::RewardedEnd end;
  };
  const Case cases[] = {
      {"closed early", true, sdk::SimAdsSdk::RewardedEnd::ClosedEarly},
      {"display failed", true, sdk::SimAdsSdk::RewardedEnd::DisplayFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads->rewardedEnd = c.end;
    // A new button and model for each case, so the count of one use checked below is not left over
    // from the case before.
    SkillButton* button = Bound(SkillType::Buff, true);
    button->ShowAd(true);
    button->skillButton->Click();
    world.Step(4);
    EXPECT_EQ(fired.count, 0);
    // The use is kept and the ad mark stays on, so the player can try again.
    EXPECT_EQ(model->TriggerCountCanUse, 1);
    EXPECT_TRUE(button->goAd->activeSelf());
    EXPECT_FALSE(PremiumOfferArmed());
  }
  // No ad ready at all.
  ads->fills = false;
  SkillButton* button = Bound(SkillType::Buff, true);
  button->ShowAd(true);
  button->skillButton->Click();  // uses up the loaded ad, which is closed early; no new one loads
  world.Step(4);
  // The count after the first tap is the base line: the second tap finds no loaded ad, so it must
  // neither show one nor fire the skill.
  std::size_t shown = ads->shownPlacements.size();
  button->skillButton->Click();
  world.Step(4);
  EXPECT_EQ(ads->shownPlacements.size(), shown);
  EXPECT_EQ(fired.count, 0);
}

}  // namespace
}  // namespace unit_test
