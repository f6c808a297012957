/*
 * Builds store slots under a bare host object, wakes them, fills them with SetData or Init, then
 * taps their purchase button and compares the labels, sprites and saved player data. The slots,
 * the tests and the simulated store work on the same User() record, so a test can prepare a case
 * by writing that record before a redraw. A purchase is answered some frames after the tap, which
 * is why Buy steps the engine before results are read. A slot filled earlier may need another
 * SetData before its widgets reflect the record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "popups/Store/GameSpeedPackSlot.h"
#include "popups/Store/MonsterEventPackSlot.h"
#include "popups/Store/RemoveAdsPackElement.h"
#include "popups/Store/ResourcePackSlot.h"
#include "popups/Store/SkipAdsPack.h"
#include "popups/Store/StoreHelper.h"

namespace {

constexpr int AdPack = 4;  // three free claims a day
constexpr int GemSmallPack = 1;

// The store slots on a stand-in host over the real home screen, bought through the simulated store and ads.
class StoreSlotsTest : public fixtures::ScreenTest {
 protected:
  // The game has to be started before User() is touched, and the three Init calls must precede the
  // slots, since the tests look up entries such as the ad pack's without creating them.
  void SetUp() override {
    StartGame();
    // As the store page does once when it is created.
    User().InitAdsPackData();
    User().InitMonsterEvent();
    User().InitPremiumPack();
    host = engine::GameObject::Create("StandInStore");
    host->SetActive(false);  // built first, woken once complete, as a page is
  }
  template <class T>
  T* Wake(T* slot) {
    // Activating the host wakes whatever has been built under it so far. A test with two slots
    // therefore builds the first one plainly and wraps only the last one in Wake.
    host->SetActive(true);
    return slot;
  }
  void Buy(StoreItemSlot* slot) {
    // A failed ASSERT in this helper leaves only Buy, not the calling test, so the later
    // expectations still run.
    ASSERT_TRUE(Tap(slot->purchaseButton.Get()));
    engine.StepFrames(3);
  }
  static std::string ButtonSprite(const StoreItemSlot* slot) { return slot->purchaseButton->image()->sprite.name; }

  engine::GameObject* host = nullptr;
};

TEST_F(StoreSlotsTest, AnAdPackShowsItsClaimsThenGoesGreyCountingToTheGameClocksMidnight) {
  auto* slot = Wake(ResourcePackSlot::Build(host->transform(), "ResourcePack3"));
  // Two claims left out of three gives the label 2/3 and leaves one claim over after the first
  // purchase.
  User().StorePackSaveData.Find(AdPack)->adsCountRemain = 2;
  slot->SetData(AdPack);
  EXPECT_TRUE(slot->purchaseButton->interactable);
  EXPECT_EQ(ButtonSprite(slot), "sprite-ui-btn-yellow");
  EXPECT_EQ(slot->priceTagText->text, "<size=170%><sprite index=3></size> 2/3");
  EXPECT_TRUE(slot->redNoticeAds->activeSelf());
  EXPECT_EQ(slot->resourceText->text, "20");

  const std::int64_t gem = User().GetResource(ResourceID::Gem);
  // Created after the first SetData, so the count of 1 below belongs to the purchase alone.
  fixtures::PostCounter store{std::string(NT::UpdateStoreUI)};
  Buy(slot);
  EXPECT_EQ(User().StorePackSaveData.Find(AdPack)->adsCountRemain, 1);
  EXPECT_EQ(User().GetResource(ResourceID::Gem), gem + 20);
  EXPECT_EQ(store.count, 1);
  slot->SetData(AdPack);
  EXPECT_EQ(slot->priceTagText->text, "<size=170%><sprite index=3></size> 1/3");

  // The last claim is used elsewhere while this ad plays: the ad's success pays nothing.
  ASSERT_TRUE(Tap(slot->purchaseButton.Get()));
  // The write falls between the tap and the frames that finish the ad, so the claim was available
  // when the ad began and is gone when it succeeds. The count must stay at 0 rather than drop to
  // -1, and the gems must stay at the earlier gain of 20.
  User().StorePackSaveData.Find(AdPack)->adsCountRemain = 0;
  engine.StepFrames(3);
  EXPECT_EQ(User().StorePackSaveData.Find(AdPack)->adsCountRemain, 0);
  EXPECT_EQ(User().GetResource(ResourceID::Gem), gem + 20);

  slot->SetData(AdPack);
  EXPECT_FALSE(slot->purchaseButton->interactable);
  EXPECT_EQ(ButtonSprite(slot), "sprite-ui-btn-grey");
  EXPECT_FALSE(slot->redNoticeAds->activeSelf());
  const DateTime now = TimeManager::Now();
  // Both values are totals in seconds, so their difference is the time left today: at 23:00:00 it
  // is 3600. The label is expected one second lower, at 3599 in that example.
  const std::int64_t toMidnight =
      TimeConstant::TotalSecond(TimeConstant::StartOfNextDay(now)) - TimeConstant::TotalSecond(now);
  EXPECT_EQ(slot->priceTagText->text, TimeConstant::FormatTime(toMidnight - 1));
  EXPECT_TRUE(slot->IsCounting());
}

// The store has not answered with its prices (here: it never starts).
class StoreSlotsOfflineTest : public StoreSlotsTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, because that starts the game and the store has to be
    // unavailable by then.
    store->available = false;
    StoreSlotsTest::SetUp();
  }
};

TEST_F(StoreSlotsOfflineTest, APaidPackShowsTheDollarPriceOfItsRow) {
  auto* slot = Wake(ResourcePackSlot::Build(host->transform(), "ResourcePack0"));
  slot->SetData(GemSmallPack);
  EXPECT_EQ(slot->priceTagText->text, "$0.99");
  EXPECT_FALSE(slot->redNoticeAds->activeSelf());
  EXPECT_TRUE(slot->purchaseButton->interactable);
}

TEST_F(StoreSlotsTest, SkipAdsBoughtTwiceADayShowsSevenThenFourteenAndAfterItsEndCountsFromToday) {
  auto* slot = Wake(SkipAdsPack::Build(host->transform(), "SkipAdsPack"));
  slot->SetData();
  EXPECT_FALSE(slot->remainTime->gameObject()->activeSelf());
  Buy(slot);
  EXPECT_EQ(slot->remainTime->text, "Days left: 7");
  // Time left is extended, not replaced: 7 days remaining plus 7 bought gives 14.
  Buy(slot);
  EXPECT_EQ(slot->remainTime->text, "Days left: 14");
  const DateTime today = TimeManager::Now().Date();
  EXPECT_EQ(User().TimeExpireSkipAds, today.AddDays(14));

  // An expiry already in the past must not shorten the new purchase. Counting from yesterday would
  // end at today plus 6, while the expected end is today plus 7.
  User().TimeExpireSkipAds = today.AddDays(-1);
  Buy(slot);
  EXPECT_EQ(User().TimeExpireSkipAds, today.AddDays(7));
  EXPECT_EQ(slot->remainTime->text, "Days left: 7");
}

TEST_F(StoreSlotsTest, TheSmallSkipAdsSlotShowsOnlyWithoutSkipAdsTimeSoItsPurchaseHidesIt) {
  auto* mini = Wake(SkipAdsPack::Build<SkipAdsMiniPack>(host->transform(), "SkipAdsMiniPack"));
  EXPECT_TRUE(mini->gameObject()->activeSelf());
  EXPECT_FALSE(mini->priceTagText->text.empty());
  Buy(mini);
  EXPECT_TRUE(User().IsSkipAds());
  // No SetData is called after the purchase here, so the slot has to hide itself in response to
  // it.
  EXPECT_FALSE(mini->gameObject()->activeSelf());
}

TEST_F(StoreSlotsTest, MonsterEventPacksShowTheirBonusesAndOnceBoughtTheOverlayAndPurchasedText) {
  // Built while the host is still inactive; the Wake around the big pack on the next statement
  // wakes this one too.
  auto* small = MonsterEventPackSlot::Build<SmallMonsterEventPackSlot>(host->transform(), "SmallMonsterEventPack");
  auto* big = Wake(MonsterEventPackSlot::Build<BigMonsterEventPackSlot>(host->transform(), "BigMonsterEventPack"));
  small->SetData();
  big->SetData();
  EXPECT_EQ(small->bonusMonsterCoinGained->text, "+10% Monster coins gained ");  // the small pack's trailing space
  // The small pack has no food label at all, so the reference itself is tested and must not be
  // dereferenced.
  EXPECT_FALSE(small->bonusMonsterFoodGained);
  EXPECT_EQ(big->skillResourceValue->text, "1000");
  EXPECT_EQ(big->bonusMonsterCoinGained->text, "+25% Monster coins gained");
  EXPECT_EQ(big->bonusMonsterFoodGained->text, "+15% Event food gained");
  EXPECT_EQ(big->canvasGroup->alpha, 0);
  EXPECT_TRUE(big->purchaseButton->gameObject()->activeSelf());

  const std::int64_t essence = User().GetResource(ResourceID::Essence);
  Buy(big);
  // Redraws the slot from the saved purchase, which turns the overlay's alpha from 0 to 1 and
  // swaps the button for the text.
  big->SetData();
  EXPECT_EQ(big->canvasGroup->alpha, 1);
  EXPECT_FALSE(big->purchaseButton->gameObject()->activeSelf());
  EXPECT_EQ(big->priceTagText->text, "Purchased");
  EXPECT_EQ(User().GetResource(ResourceID::Essence), essence + 1000);
  // The bonus is stored as a fraction, so the 15% on the label is 0.15 here.
  EXPECT_FLOAT_EQ(*User().IAPBonus.Find(StatType::BonusMonsterFoodGained), 0.15f);
}

TEST_F(StoreSlotsTest, ARemoveAdsRowHidesTheCellsItHasNoRewardForAndCallsItsPopupBackWhenBought) {
  // Three reward cells are built for a pack with two rewards, which leaves the cell at index 2
  // without data and therefore hidden.
  auto* row = Wake(RemoveAdsPackElement::Build(host->transform(), "RemoveAdsPack0", 3));
  const RemoveADsIAP* pack = StoreHelper::GetRemoveAdsPack(2).front();
  // Stops the test before the cells are compared if the table no longer gives exactly two rewards.
  ASSERT_EQ(pack->rewards.size(), 2u);
  int closed = 0;
  row->Init(*pack, [&] { ++closed; });
  EXPECT_EQ(row->rewards[0]->value->text, "400");
  EXPECT_EQ(row->rewards[1]->value->text, "600");
  // Icon sprites are named by the number of the resource id, not by its name.
  EXPECT_EQ(row->rewards[0]->icon->sprite.name, std::to_string(static_cast<int>(ResourceID::Gem)));
  EXPECT_TRUE(row->rewards[1]->gameObject()->activeSelf());
  EXPECT_FALSE(row->rewards[2]->gameObject()->activeSelf());
  Buy(row);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(User().IsRemoveAds);
}

TEST_F(StoreSlotsTest, TheSpeedPackIsGrantedByTheStoreAndTheHeroPackNeverShows) {
  auto* speed = StoreItemSlot::Build<GameSpeedPackSlot>(host->transform(), "GameSpeedPack");
  auto* heroPack = Wake(StoreItemSlot::Build<HeroPackSlot>(host->transform(), "HeroPack"));
  speed->SetData();
  heroPack->SetData();
  EXPECT_FALSE(heroPack->gameObject()->activeSelf());
  fixtures::PostCounter toggle{std::string(NT::UpdateSpeedToggle)};
  Buy(speed);
  EXPECT_TRUE(User().SpeedUpBought);
  // Owning the speed-up is recorded by the flag alone; the remaining amount stays at 0.
  EXPECT_EQ(User().SpeedUpRemain, 0);
  EXPECT_EQ(toggle.count, 1);
}

}  // namespace
