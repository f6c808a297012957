/*
 * Asks a question with two buttons and runs the callback of the one pressed. OnSet fills the texts
 * and holds both callbacks until there is an answer; each click handler hands its own to
 * CloseThen, which does the closing and the call. Every opening replaces the whole request.
 */
#include "popups/Settings/ConfirmPopup.h"

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/scenes/SceneManager.h"

engine::Controller* ConfirmPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<ConfirmPopup>();
  engine::Transform* t = root.transform();
  popup->titleTmp = AddWidget<engine::Text>(t, "Title");
  popup->content = AddWidget<engine::Text>(t, "Content");
  popup->buttonYes = AddButton(t, "YesButton");
  popup->yesTmp = AddWidget<engine::Text>(popup->buttonYes->transform(), "YesText");
  popup->buttonNo = AddButton(t, "NoButton");
  popup->noTmp = AddWidget<engine::Text>(popup->buttonNo->transform(), "NoText");
  return popup;
}

void ConfirmPopup::OnCreated() {
  buttonYes->onClick.AddListener([this] { OnClickYes(); });
  buttonNo->onClick.AddListener([this] { OnClickNo(); });
}

void ConfirmPopup::OnSet(const engine::SceneData& data) {
  const ConfirmPopupData* given = data.As<ConfirmPopupData>();
  const ConfirmPopupData request = given ? *given : ConfirmPopupData{};
  content->text = request.contentText;
  yesAction = request.yesAction;
  noAction = request.noAction;
  // An empty button text or title falls back to a localized word; the content has no fallback and
  // is shown as given.
  auto orDefault = [](const std::string& text, std::string_view key) {
    return text.empty() ? LocalizationUtils::GetGeneralLocalized(key) : text;
  };
  yesTmp->text = orDefault(request.yesText, "confirm");
  noTmp->text = orDefault(request.noText, "cancel");
  titleTmp->text = orDefault(request.title, "notification");
}

void ConfirmPopup::OnClickYes() { CloseThen(yesAction); }

void ConfirmPopup::OnClickNo() { CloseThen(noAction); }

void ConfirmPopup::CloseThen(const std::function<void()>& action) {
  if (!manager() || !manager()->IsPopupOpen(sceneName())) return;  // a second tap while it closes does nothing
  // Taken before closing: the action may open this popup again with another question.
  const std::function<void()> run = action;
  // The parameter refers to one of these two members, so this empties it as well and only the copy
  // stays callable. Clearing after the call would wipe the callbacks of a question the action has
  // just opened.
  yesAction = nullptr;
  noAction = nullptr;
  OnKeyBack();
  if (run) run();
}
