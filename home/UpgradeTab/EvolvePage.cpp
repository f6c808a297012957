/*
 * Builds and wires the evolve widgets, and leaves the choice of ages and the evolve rule to the
 * derived page through virtual calls. A derived ReloadUI can pass two ages to DrawAges, which
 * writes the texts at once and starts two icon loads that finish on their own later. The redraw
 * message is subscribed to only between OnEnable and OnDisable.
 */
#include "home/UpgradeTab/EvolvePage.h"

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Extensions/ColorText.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "home/UpgradeTab/UpgradeWidgets.h"
#include "rules/GameData/AgeData.h"
#include "widgets/Common/ImageSpriteLoad.h"

namespace {

// Names follow iconId, not the age's index: an iconId of 3 looks up "age_name_3".
std::string AgeName(const AgeData& age) {
  return LocalizationUtils::GetGeneralLocalized("age_name_" + std::to_string(age.iconId));
}

}  // namespace

engine::Color EvolvePage::DescriptionColor() { return ColorText::FromHex("#7E7C81"); }

void EvolvePage::AddWidgets() {
  engine::Transform* t = transform();
  currentStateIcon = AddWidget<engine::Image>(t, "CurrentStateIcon");
  currentStateName = AddWidget<engine::Text>(t, "CurrentStateName");
  nextStateIcon = AddWidget<engine::Image>(t, "NextStateIcon");
  nextStateName = AddWidget<engine::Text>(t, "NextStateName");
  evolveButton = AddButton(t, "EvolveButton");
  // The tag hangs under the button, so the button has to exist first, and hiding it hides the
  // price too.
  evolvePriceTag = AddWidget<engine::Text>(evolveButton->transform(), "EvolvePriceTag");
  description = AddWidget<engine::Text>(t, "Description");
  stateInfoButton = AddButton(t, "StateInfoButton");
}

void EvolvePage::Awake() {
  evolveButton->onClick.AddListener([this] { EvolveOnClick(); });
  stateInfoButton->onClick.AddListener([this] { StateInfoOnClick(); });
}

void EvolvePage::OnEnable() { NotificationCenter::Instance().Add(NT::UpdateEnhancedUI, this, &EvolvePage::ReloadUI); }

void EvolvePage::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateEnhancedUI, this, &EvolvePage::ReloadUI);
}

void EvolvePage::StateInfoOnClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  engine::SceneManager::Instance()->ShowPopup(agesPopup);
}

void EvolvePage::DrawAges(const AgeData& current, const AgeData& next) {
  UpgradeWidgets::SetDescription(*description, LocalizationUtils::GetGeneralLocalized("evolve_description"),
                                 DescriptionFontSize, DescriptionColor());
  currentStateIcon->gameObject()->SetActive(false);
  SetIcon(current.iconId, currentStateIcon, true).Forget();
  currentStateName->text = AgeName(current);
  nextStateIcon->gameObject()->SetActive(false);
  SetIcon(next.iconId, nextStateIcon, false).Forget();
  nextStateName->text = AgeName(next);
}

// The handle is taken by value because the coroutine can run on after DrawAges returns, and it is
// tested once the load is over. ShowsLoadedIcon is asked only then, so a derived page answers for
// the state at that moment.
engine::Task<void> EvolvePage::SetIcon(int iconId, engine::Handle<engine::Image> image, bool isCurrent) {
  co_await LoadSpriteInto(image, "sprite_age_icon_atlas[" + std::to_string(iconId) + "]",
                          GetCancellationTokenOnDestroy());
  if (image && ShowsLoadedIcon(isCurrent)) image->gameObject()->SetActive(true);
}
