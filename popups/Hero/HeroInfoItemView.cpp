/*
 * Builds one row of the hero list, fills it with a hero and opens that hero's engagement popup on
 * a tap. HeroInfoPopup registers the template, takes rows from the pool under PoolKey and calls
 * SetData on its rows at each reload, so one row can be filled many times and for different
 * heroes. The hero id is the only data a row keeps between fills; icon and status are fetched anew
 * each time.
 */
#include "popups/Hero/HeroInfoItemView.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/scenes/SceneManager.h"
#include "popups/Hero/HeroHelper.h"

void HeroInfoItemView::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Image>();
  auto* row = root.AddComponent<HeroInfoItemView>();
  row->heroEngagementButton = root.AddComponent<engine::Button>();
  row->heroIcon = AddWidget<engine::Image>(root.transform(), "HeroIcon");
  row->heroStatusIcon = AddWidget<engine::Image>(root.transform(), "HeroStatusIcon");
  row->heroStatusText = AddWidget<engine::Text>(row->heroStatusIcon->transform(), "HeroStatusText");
}

void HeroInfoItemView::RegisterTemplate() {
  auto& content = engine::ContentLoader::Current();
  // The check lets HeroInfoPopup::Build call this on each build without registering the key twice.
  if (!content.HasTemplate(std::string(PoolKey))) content.RegisterTemplate(std::string(PoolKey), &Build);
}

void HeroInfoItemView::Awake() {
  if (heroEngagementButton) heroEngagementButton->onClick.AddListener([this] { OpenHeroEngagementPopup(); }, this);
}

engine::Task<void> HeroInfoItemView::SetData(int heroId) {
  // Stored before the wait, so a tap while the icon is still loading already opens the right hero.
  _heroId = heroId;
  engine::Sprite icon = co_await HeroHelper::LoadHeroIcon(heroId, GetCancellationTokenOnDestroy());
  if (heroIcon) heroIcon->sprite = icon;
  // Read after the icon has arrived, so the row shows the status of that moment and not of the
  // call.
  const HeroStatus status = Player::CurrentUser().GetHeroStatus(heroId);
  // The status text is a child of this icon, so hiding the icon hides both, and a free hero needs
  // no text of its own below.
  if (heroStatusIcon) heroStatusIcon->gameObject()->SetActive(status != HeroStatus::Available);
  if (!heroStatusText) co_return;
  if (status == HeroStatus::Battle)
    heroStatusText->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::EQUIPPED_TEXT);
  else if (status == HeroStatus::Mission)
    heroStatusText->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::MISSON_TEXT);
}

void HeroInfoItemView::OpenHeroEngagementPopup() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (auto* scenes = engine::SceneManager::Instance())
    scenes->ShowPopup(std::string(SceneName::HeroEngagementPopup), _heroId);
}
