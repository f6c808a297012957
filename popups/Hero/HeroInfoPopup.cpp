/*
 * Shows the hero collection and sells new heroes. OnShow, the UpdateHeroUI notification and the
 * closing of the reward popup all lead to ReloadUI, which starts two independent tasks, one for
 * the battle hero's panel and one for the rows, and then sets the draw button without waiting for
 * them. Because reloads can overlap, ReloadRows reads the owned heroes again after each wait. A
 * draw runs from the button through CanDraw and the user record to the reward popup and back to
 * ReloadUI.
 */
#include "popups/Hero/HeroInfoPopup.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Pool/PoolManager.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/scenes/SceneManager.h"
#include "popups/Hero/HeroHelper.h"
#include "popups/Hero/HeroTexts.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/HeroDataConfig.h"

engine::Controller* HeroInfoPopup::Build(engine::GameObject& root) {
  // Registered here because ReloadRows asks the pool for rows by this key and needs the template
  // to exist by then.
  HeroInfoItemView::RegisterTemplate();
  auto* popup = root.AddComponent<HeroInfoPopup>();
  engine::Transform* t = root.transform();
  AddCloseControls(*popup);
  popup->canvasGroup = AddWidget<engine::CanvasGroup>(t, "HeroPanel");
  engine::Transform* panel = popup->canvasGroup->transform();
  popup->heroIcon = AddWidget<engine::Image>(panel, "HeroIcon");
  popup->heroName = AddWidget<engine::Text>(panel, "HeroName");
  popup->heroStat = AddWidget<engine::Text>(panel, "HeroStat");
  popup->scrollRect = AddWidget<engine::ScrollRect>(t, "HeroList");
  popup->scrollRect->content = AddWidget<engine::RectTransform>(popup->scrollRect->transform(), "Content");
  popup->randomHeroButton = AddButton(t, "RandomHeroButton");
  return popup;
}

void HeroInfoPopup::OnCreated() {
  randomHeroButton->onClick.AddListener([this] { RandomNewHero(); }, this);
}

void HeroInfoPopup::OnShow() {
  // Subscribed only while the popup is shown; OnHide removes the same pair. Changes made while it
  // was hidden are picked up by the reload that follows.
  NotificationCenter::Instance().Add(NT::UpdateHeroUI, this, &HeroInfoPopup::ReloadUI);
  ReloadUI();
}

void HeroInfoPopup::OnHide() {
  NotificationCenter::Instance().Remove(NT::UpdateHeroUI, this, &HeroInfoPopup::ReloadUI);
}

bool HeroInfoPopup::CanDraw() {
  UserInfo& user = Player::CurrentUser();
  const std::size_t configured = DesignTableOf<HeroDataConfig>().items.size();
  // The draw stops one short of the table size: with 10 configured heroes it is open at 8 owned (9
  // < 10) and closed at 9 (10 < 10 fails). The balance must reach the full price, so exactly 300
  // Essence is enough. Nothing is deducted here.
  return user.heroData.size() + 1 < configured && user.GetResource(ResourceID::Essence) >= HeroDrawPrice;
}

void HeroInfoPopup::ReloadUI() {
  ReloadBattleHero().Forget();
  ReloadRows().Forget();
  UserInfo& user = Player::CurrentUser();
  // The same count test as in CanDraw but without the price, so a player who lacks Essence sees a
  // grey button, and one with no hero left to draw sees none.
  const bool visible = user.heroData.size() + 1 < DesignTableOf<HeroDataConfig>().items.size();
  randomHeroButton->gameObject()->SetActive(visible);
  const bool interactable = visible && CanDraw();
  randomHeroButton->interactable = interactable;
  randomHeroButton->image()->sprite =
      IconHelper::GetButtonSprite(std::string(interactable ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON));
  user.UpdateHeroNotify();
}

engine::Task<void> HeroInfoPopup::ReloadBattleHero() {
  _heroId = Player::CurrentUser().GetBattleHeroId();
  // Hidden until the new icon is in place, so the new name and stats never appear beside the
  // previous hero's picture.
  canvasGroup->alpha = 0;
  if (_heroId == 0) {
    heroStat->text.clear();
    heroName->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::EMPTY_TEXT);
    co_return;
  }
  heroName->text = HeroTexts::Name(_heroId);
  heroStat->text = HeroTexts::Stat(_heroId);
  engine::Sprite icon = co_await HeroHelper::LoadHeroIcon(_heroId, GetCancellationTokenOnDestroy());
  // The handles are tested again because the popup's widgets may be gone after the wait.
  if (heroIcon) heroIcon->sprite = icon;
  if (canvasGroup) canvasGroup->alpha = 1;
}

engine::Task<void> HeroInfoPopup::ReloadRows() {
  const auto token = GetCancellationTokenOnDestroy();
  // Rows are only added, up to the number of owned heroes, and existing ones are reused. Both
  // sizes are read again on each pass because another reload may have added rows during the wait.
  // With 2 rows and 3 heroes, two reloads may each wait for one row: the first makes it 3, the
  // second finds 3 >= 3 and gives its row back.
  while (_heroInfoItemViews.size() < Player::CurrentUser().heroData.size()) {
    engine::GameObject* row = co_await PoolManager::Instance()->Get(std::string(HeroInfoItemView::PoolKey), token);
    // Two reloads can wait for a row at once; a row that is no longer needed goes back.
    if (_heroInfoItemViews.size() >= Player::CurrentUser().heroData.size()) {
      PoolManager::Instance()->Remove(row);
      break;
    }
    row->transform()->SetParent(scrollRect->content->transform(), false);
    row->transform()->localScale = engine::Vector3::one();
    _heroInfoItemViews.emplace_back(row->GetComponent<HeroInfoItemView>());
  }
  std::size_t i = 0;
  // Rows are matched to heroes by position in heroData, not by id, so a new hero may shift the
  // others to different rows; each row is therefore filled again.
  for (const auto& [heroId, hero] : Player::CurrentUser().heroData) {
    if (i >= _heroInfoItemViews.size()) break;
    if (HeroInfoItemView* view = _heroInfoItemViews[i++].Get()) view->SetData(heroId).Forget();
  }
}

void HeroInfoPopup::RandomNewHero() {
  // Checked again at the tap, since count and balance may have changed after the button was last
  // drawn.
  if (!CanDraw()) return;
  const int heroId = Player::CurrentUser().RandomNewHero();
  // No hero left to draw (the owned list holds heroes the table no longer has): nothing was paid.
  if (heroId == 0) return;
  // The reward popup's callback can outlive this popup, so it holds a handle and reloads only if
  // the popup still exists.
  engine::Handle<HeroInfoPopup> self(this);
  manager()->ShowPopup(std::string(SceneName::HeroRewardPopup), heroId, {}, [self] {
    if (self) self->ReloadUI();
  });
}
