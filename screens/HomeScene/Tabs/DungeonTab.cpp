#include "screens/HomeScene/Tabs/DungeonTab.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "home/Locks/LockFeatureTimeline.h"
#include "rules/GameData/DungeonHelper.h"
#include "widgets/Common/PageTitle.h"

namespace {

constexpr engine::Vector2 CardSize{320, 440};
constexpr engine::Vector2 EnterSize{240, 90};
constexpr engine::Vector2 EnterPosition{0, -150};
// The cards stand in a row above the screen's centre, where the widgets laid out nowhere in particular sit, so a
// card's lock covers its own card and nothing else.
constexpr float CardsY = 260;

void Place(engine::Component* widget, engine::Vector2 size, engine::Vector2 position = {}) {
  auto* rect = engine::RectTransform::Of(widget);
  rect->sizeDelta = size;
  rect->SetAnchoredPosition(position);
}

template <class Card>
Card* AddCard(engine::Transform* page, const std::string& name, engine::Vector2 position) {
  auto* card = AddWidget<Card>(page, name);
  Place(card, CardSize, position);
  card->enterButton = AddButton(card->transform(), "EnterButton");
  Place(card->enterButton.Get(), EnterSize, EnterPosition);
  card->requiredResText = AddWidget<engine::Text>(card->transform(), "RequiredResText");
  return card;
}

// A dungeon opens with a later timeline than the page: until then its card lies under a lock, drawn last and as
// large as the card, which names the timeline and takes the taps meant for the card's button.
void AddTimelineLock(DungeonCardView& card, int aboveTimeline) {
  auto* image = AddWidget<engine::Image>(card.transform(), "Lock");
  Place(image, CardSize);
  auto* lock = image->gameObject()->AddComponent<LockFeatureTimeline>();
  lock->timelineCondition = aboveTimeline + 1;
  lock->timelineText = AddWidget<engine::Text>(lock->transform(), "Text");
  lock->toastButton = image->gameObject()->AddComponent<engine::Button>();
}

}  // namespace

DungeonTab* DungeonTab::Build(engine::Transform* parent) {
  auto* page = AddWidget<DungeonTab>(parent, "DungeonTab");
  page->zombieView = AddCard<DungeonZombieView>(page->transform(), "ZombieCard", {-CardSize.x, CardsY});
  page->legendView = AddCard<DungeonLegendView>(page->transform(), "LegendCard", {0, CardsY});
  page->bossView = AddCard<DungeonBossView>(page->transform(), "BossCard", {CardSize.x, CardsY});
  AddTimelineLock(*page->legendView, DungeonHelper::LegendAboveTimeline);
  AddTimelineLock(*page->bossView, DungeonHelper::BossAboveTimeline);
  return page;
}

void DungeonTab::Awake() { Player::CurrentUser().InitDungeonAdsData(); }

void DungeonTab::ReloadUI() {
  PostPageTitle(LocalizeKeys::DUNGEON_TAB_TITLE);
  NotificationCenter::Instance().PostBadge(BadgeType::Dungeon, 0);
}
