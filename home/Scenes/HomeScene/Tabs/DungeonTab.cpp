/*
 * Builds the dungeon page with its three cards, has the player's dungeon ads data initialised in
 * Awake, and on each reload posts the page title and a 0 for the Dungeon badge.
 */
#include "home/Scenes/HomeScene/Tabs/DungeonTab.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "home/Common/PageTitle.h"
#include "home/Common/WidgetBuild.h"

namespace {

// Works for card types that have enterButton and requiredResText members; one without them does
// not compile. Both widgets go under the card's own transform, so they move and hide with it.
template <class Card>
Card* AddCard(engine::Transform* page, const std::string& name) {
  auto* card = AddWidget<Card>(page, name);
  card->enterButton = AddButton(card->transform(), "EnterButton");
  card->requiredResText = AddWidget<engine::Text>(card->transform(), "RequiredResText");
  return card;
}

}  // namespace

DungeonTab* DungeonTab::Build(engine::Transform* parent) {
  auto* page = AddWidget<DungeonTab>(parent, "DungeonTab");
  page->zombieView = AddCard<DungeonZombieView>(page->transform(), "ZombieCard");
  page->legendView = AddCard<DungeonLegendView>(page->transform(), "LegendCard");
  page->bossView = AddCard<DungeonBossView>(page->transform(), "BossCard");
  return page;
}

void DungeonTab::Awake() { Player::CurrentUser().InitDungeonAdsData(); }

void DungeonTab::ReloadUI() {
  PostPageTitle(LocalizeKeys::DUNGEON_TAB_TITLE);
  NotificationCenter::Instance().PostBadge(BadgeType::Dungeon, 0);
}
