/*
 * Builds the store page and decides which packs it shows. Awake reads the resource pack ids and
 * prepares the user's pack data; while the page is enabled, three notifications lead to ReloadUI,
 * as does opening the tab. ReloadUI fills the slots and switches the speed, monster event and
 * resource packs on or off by the user's progress and purchases. Slots are held by handles and
 * tested before use, so an absent one is passed over.
 */
#include "screens/HomeScene/Tabs/StoreTab.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "rules/Store/StoreHelper.h"
#include "services/Config/VersionService.h"
#include "widgets/Common/PageTitle.h"

namespace {

constexpr int SpeedPackAgeSum = 3;    // player and enemy ages together
constexpr int SpeedPackTimeline = 2;  // shown from this timeline on
// The comparison is strict, so the monster packs first appear on timeline 3.
constexpr int MonsterPacksAboveTimeline = 2;

template <class Slot>
void SetShown(const engine::Handle<Slot>& slot, bool shown) {
  if (slot) slot->gameObject()->SetActive(shown);
}

}  // namespace

StoreTab* StoreTab::Build(engine::Transform* parent) {
  auto* page = AddWidget<StoreTab>(parent, "StoreTab");
  engine::Transform* t = page->transform();
  page->heroPack = StoreItemSlot::Build<HeroPackSlot>(t, "HeroPack");
  page->gameSpeedPack = StoreItemSlot::Build<GameSpeedPackSlot>(t, "GameSpeedPack");
  page->gameSkipAdsPack = SkipAdsPack::Build(t, "SkipAdsPack");
  page->smallMonsterEventPack = MonsterEventPackSlot::Build<SmallMonsterEventPackSlot>(t, "SmallMonsterEventPack");
  page->bigMonsterEventPack = MonsterEventPackSlot::Build<BigMonsterEventPackSlot>(t, "BigMonsterEventPack");
  page->resourcePacKGroup = AddWidget<engine::RectTransform>(t, "ResourcePacks")->transform();
  // Makes one slot per id known at build time. ReloadUI later matches slots and ids by index.
  const std::size_t packs = StoreHelper::GetResourcePackIDs().size();
  for (std::size_t i = 0; i < packs; ++i)
    page->resourcePackSlots.emplace_back(
        ResourcePackSlot::Build(page->resourcePacKGroup.Get(), "ResourcePack" + std::to_string(i)));
  return page;
}

// OnEnable and OnDisable both walk this one list, so a subject added here is registered and
// removed alike.
template <class Apply>
void StoreTab::ForEachListener(Apply apply) {
  for (std::string_view subject : {NT::UpdateStoreUI, NT::NewDayReset, NT::UpdateDevicePause}) apply(subject);
}

void StoreTab::Awake() {
  // ReloadUI reads this copy, so the ids stay as they were when the page awoke. Until it is
  // filled, every resource slot would be hidden.
  _listId = StoreHelper::GetResourcePackIDs();
  UserInfo& user = Player::CurrentUser();
  user.InitAdsPackData();
  user.InitMonsterEvent();
  user.InitPremiumPack();
}

void StoreTab::OnEnable() {
  ForEachListener(
      [this](std::string_view subject) { NotificationCenter::Instance().Add(subject, this, &StoreTab::ReloadUI); });
}

void StoreTab::OnDisable() {
  ForEachListener(
      [this](std::string_view subject) { NotificationCenter::Instance().Remove(subject, this, &StoreTab::ReloadUI); });
}

void StoreTab::ReloadUI() {
  PostPageTitle(LocalizeKeys::SHOP_TAB_TITLE);
  // Zero clears the store's red dot, since the player is now looking at the page.
  NotificationCenter::Instance().PostBadge(BadgeType::Store, 0);
  if (heroPack) heroPack->SetData();
  ReloadSpeedPack();
  if (gameSkipAdsPack) gameSkipAdsPack->SetData();
  ReloadMonsterEventPacks();
  for (std::size_t i = 0; i < resourcePackSlots.size(); ++i) {
    const auto& slot = resourcePackSlots[i];
    if (!slot) continue;
    // Slots beyond the id list are hidden: with 6 slots and 4 ids, slots 0 to 3 are filled and 4
    // and 5 are switched off. Ids beyond the slots are not shown.
    const bool shown = i < _listId.size();
    slot->gameObject()->SetActive(shown);
    if (shown) slot->SetData(_listId[i]);
  }
}

void StoreTab::ReloadSpeedPack() {
  const UserInfo& user = Player::CurrentUser();
  // A bought speed-up hides the pack whatever the rest says. Otherwise one condition is enough:
  // age indexes 1 and 2 add up to 3 and show it, while 1 and 1 on timeline 1 show it only if the
  // version service asks for the shop.
  const bool shown =
      !user.SpeedUpBought && (user.CurPlayerAgeIndex + user.HighestEnemyAgeIndex >= SpeedPackAgeSum ||
                              VersionService::IsAlwaysShowShop() || user.CurrentTimeLine >= SpeedPackTimeline);
  SetShown(gameSpeedPack, shown);
  if (shown && gameSpeedPack) gameSpeedPack->SetData();
}

void StoreTab::ReloadMonsterEventPacks() {
  // The availability call needs a variable for the step, but the page uses just the returned bool.
  std::int64_t step = 0;
  const bool shown = Player::CurrentUserEvent().IsMonsterEventAvailable(step) &&
                     Player::CurrentUser().CurrentTimeLine > MonsterPacksAboveTimeline;
  SetShown(smallMonsterEventPack, shown);
  SetShown(bigMonsterEventPack, shown);
  // Both event packs share one condition, and hidden ones are not given data.
  if (!shown) return;
  if (smallMonsterEventPack) smallMonsterEventPack->SetData();
  if (bigMonsterEventPack) bigMonsterEventPack->SetData();
}
