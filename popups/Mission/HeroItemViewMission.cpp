/*
 * Builds the pooled hero cell and runs its selection toggle. The template creates the widgets and
 * fills the handles, Awake wires the button, and Init must then prepare the cell for each use,
 * since a pooled cell still carries its last hero, flags and callback. A click flips the selection
 * and reports it to the callback given to Init, which decides what the choice means.
 */
#include "popups/Mission/HeroItemViewMission.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/content/ContentLoader.h"
#include "popups/Hero/HeroHelper.h"

void HeroItemViewMission::RegisterTemplate() {
  auto& content = engine::ContentLoader::Current();
  const std::string key(Constants::MISSION_HERO_ITEM_KEY);
  if (content.HasTemplate(key)) return;
  content.RegisterTemplate(key, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Image>();
    auto* cell = root.AddComponent<HeroItemViewMission>();
    cell->button = root.AddComponent<engine::Button>();
    cell->heroIcon = AddWidget<engine::Image>(root.transform(), "HeroIcon");
    cell->selectedBackground = AddWidget<engine::Image>(root.transform(), "SelectedBackground")->gameObject();
    cell->heroStatusBackground = AddWidget<engine::Image>(root.transform(), "HeroStatusBackground")->gameObject();
    // The text sits under the status background, so switching that object on or off covers both.
    cell->heroStatusText = AddWidget<engine::Text>(cell->heroStatusBackground->transform(), "HeroStatusText");
  });
}

// The listener reads `action` at click time, so Init can swap the callback without wiring the
// button again.
void HeroItemViewMission::Awake() {
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this] { OnClickButton(); }, this);
}

void HeroItemViewMission::Init(int id, Action onSelect, bool assigned) {
  heroId = id;
  isSelected = false;
  isHeroInAssignedContainer = assigned;
  selectedBackground->SetActive(false);
  // Cancels the load begun for the cell's previous hero, whose icon could otherwise arrive late
  // over the new one.
  iconLoad.Cancel();
  iconLoad = engine::CancellationSource::CreateLinked(GetCancellationTokenOnDestroy(), {});
  LoadIcon(id, iconLoad.Token()).Forget();
  action = std::move(onSelect);
  // A pooled cell may come back from any earlier use: every flag is set anew.
  button->interactable = static_cast<bool>(action);
  heroStatusBackground->SetActive(false);
  // An assigned cell skips the mission check, so it stays clickable whenever it has a callback.
  if (assigned) return;
  if (Player::CurrentUser().GetHeroStatus(id) != HeroStatus::Mission) return;
  heroStatusBackground->SetActive(true);
  heroStatusText->text = LocalizationUtils::GetGeneralLocalized("misson_text");
  button->interactable = false;
}

engine::Task<void> HeroItemViewMission::LoadIcon(int id, engine::CancellationToken token) {
  engine::Sprite icon = co_await HeroHelper::LoadHeroIcon(id, token);
  heroIcon->sprite = icon;
}

// Clears the mark without calling `action`, so the popup can reset a cell without being told of a
// deselection.
void HeroItemViewMission::ResetStatus() {
  isSelected = false;
  selectedBackground->SetActive(false);
}

void HeroItemViewMission::OnClickButton() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  isSelected = !isSelected;
  selectedBackground->SetActive(isSelected && !isHeroInAssignedContainer);
  // Runs last because the callback may give this very cell back to the pool, as the hero selection
  // does with a chosen cell.
  if (action) action(heroId, isSelected);
}
