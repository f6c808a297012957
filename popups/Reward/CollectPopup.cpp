/*
 * Turns a resource type and amount into a title and a line of rich text, and closes on its button.
 * OnSet stores the data handed over by the opener and calls ReloadUI, which looks up the texts in
 * TextOf and fills the widgets. An unsupported type leaves TextOf as an exception that OnSet
 * catches. The button goes through OnCollectGem to ClosePopup, whatever the resource.
 */
#include "popups/Reward/CollectPopup.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Debug.h"
#include "engine/scenes/SceneManager.h"

namespace {

struct CollectText {
  std::string_view title;
  std::string_view value;
};

// Pairs a localization key with a template for the amount: the sprite is sized by its own tag,
// which closes before {0}, so the number keeps the normal text size. A new resource type needs a
// case here before it can be shown.
CollectText TextOf(ResourceID type) {
  switch (type) {
    case ResourceID::Coin:
      return {LocalizeKeys::COIN_COLLECT_TEXT, "<size=180%><sprite index=0></size>{0}"};
    case ResourceID::Gem:  // the gem sprite is drawn at 80 %, the others at 180 %
      return {LocalizeKeys::GEM_COLLECT_TEXT, "<size=80%><sprite index=1></size>{0}"};
    case ResourceID::ZombieKey:
      return {LocalizeKeys::ZOMBIE_KEY_COLLECT_TEXT, "<size=180%><sprite index=6></size>{0}"};
    case ResourceID::TalentToken:
      return {LocalizeKeys::TALENT_TOKEN_COLLECT_TEXT, "<size=180%><sprite index=10></size>{0}"};
    case ResourceID::LegendKey:
      // Same sprite index as the zombie key, so the title alone tells the two keys apart.
      return {LocalizeKeys::LEGEND_KEY_COLLECT_TEXT, "<size=180%><sprite index=6></size>{0}"};
    default:
      throw std::out_of_range("CollectPopup: no collect text for resource " + std::to_string(static_cast<int>(type)));
  }
}

}  // namespace

engine::Controller* CollectPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<CollectPopup>();
  BuildWidgets(*popup);
  return popup;
}

// Kept apart from Build so that a derived popup can add its own component and still get these
// widgets.
void CollectPopup::BuildWidgets(CollectPopup& popup) {
  engine::Transform* under = popup.gameObject()->transform();
  popup.titleText = AddWidget<engine::Text>(under, "titleText");
  popup.resValueText = AddWidget<engine::Text>(under, "resValueText");
  popup.collectButton = AddButton(under, "collectButton");
}

void CollectPopup::OnCreated() {
  collectButton->onClick.AddListener([this] { OnCollectGem(); }, this);
}

// An opener passing another resource is a fault of the opener: it is logged and the popup shows no amount (not the
// last one) rather than ending the game; its button still closes it.
void CollectPopup::OnSet(const engine::SceneData& data) {
  if (const auto* resource = data.As<ResourceData>()) _resourceData = *resource;
  try {
    ReloadUI();
  } catch (const std::out_of_range& error) {
    engine::Debug::LogError(error.what());
    titleText->text.clear();
    resValueText->text.clear();
  }
}

void CollectPopup::ReloadUI() {
  // Looked up before either text is assigned; otherwise a throw could leave a new title beside an
  // old amount.
  const CollectText text = TextOf(_resourceData.resourceType);
  titleText->text = LocalizationUtils::GetGeneralLocalized(text.title);
  resValueText->text = TextFormat::Format(text.value, {FormatArg(_resourceData.value)});
}

void CollectPopup::ClosePopup() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  manager()->Close();
}
