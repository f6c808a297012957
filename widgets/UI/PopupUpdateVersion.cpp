/*
 * Supplies a code-built template of the update panel and wires its buttons to their handlers.
 * RegisterMissing has to run before the template is requested by its key; Awake then connects the
 * clicks, and a store tap opens the store page's URL.
 */
#include "widgets/UI/PopupUpdateVersion.h"

#include <string>

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/Constants.h"
#include "engine/content/ContentLoader.h"
#include "engine/device/Application.h"
#include "services/Rating/RatingHelper.h"

void PopupUpdateVersion::RegisterMissing() {
  auto& content = engine::ContentLoader::Current();
  const std::string key(Constants::UPDATE_VERSION_POPUP);
  // A template already under this key is kept, so a second call changes nothing.
  if (content.HasTemplate(key)) return;
  content.RegisterTemplate(key, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* panel = root.AddComponent<PopupUpdateVersion>();
    panel->_storeButton = AddButton(root.transform(), "StoreButton");
    panel->_supportButton = AddButton(root.transform(), "SupportButton");
  });
}

void PopupUpdateVersion::Awake() {
  _storeButton->onClick.AddListener([this] { GoToStore(); });
  _supportButton->onClick.AddListener([this] { Support(); });
}

void PopupUpdateVersion::GoToStore() { engine::Application::Current().OpenURL(RatingHelper::StorePageUrl()); }
