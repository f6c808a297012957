/*
 * Connects the settings widgets to the player's record, the sound manager and further popups.
 * LoadUI copies the record into the widgets at each showing, and the toggle handlers send changes
 * back through the sound manager. The language and account buttons close this popup, open the next
 * one and pass it a callback for the way back.
 */
#include "popups/Settings/SettingPopup.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/device/Application.h"
#include "engine/scenes/SceneManager.h"

engine::Controller* SettingPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<SettingPopup>();
  AddCloseControls(*popup);
  engine::Transform* t = root.transform();
  popup->ambienceButton = AddWidget<engine::Toggle>(t, "AmbienceToggle");
  popup->soundEffectButton = AddWidget<engine::Toggle>(t, "SoundEffectToggle");
  popup->LanguageButton = AddButton(t, "LanguageButton");
  popup->connectAccountRow = AddWidget<engine::RectTransform>(t, "ConnectAccountRow")->gameObject();
  popup->ConnectAccountButton = AddButton(popup->connectAccountRow->transform(), "ConnectAccountButton");
  popup->giftCodeRow = AddWidget<engine::RectTransform>(t, "GiftCodeRow")->gameObject();
  popup->giftCodeButton = AddButton(popup->giftCodeRow->transform(), "GiftCodeButton");
  popup->versionText = AddWidget<engine::Text>(t, "VersionText");
  return popup;
}

// Static, so a callback can use it after the popup that passed it is gone. Without a scene manager
// it does nothing.
void SettingPopup::ReOpen() {
  if (auto* scenes = engine::SceneManager::Instance()) scenes->ShowPopup(std::string(SceneName::SettingPopup));
}

void SettingPopup::OnCreated() {
  ambienceButton->onValueChanged.AddListener([this](bool isOn) { OnAmbienceChanged(isOn); });
  soundEffectButton->onValueChanged.AddListener([this](bool isOn) { OnSoundEffectChanged(isOn); });
  LanguageButton->onClick.AddListener([this] { OnClickLanguage(); });
  ConnectAccountButton->onClick.AddListener([this] { OnClickConnectAccount(); });
  giftCodeButton->onClick.AddListener([this] { OnClickGiftCode(); });
}

void SettingPopup::LoadUI() {
  const UserInfo& user = Player::CurrentUser();
  versionText->text = engine::Application::Current().version;
  // A notifying set would run the toggle handlers, which would store the switch again and play a
  // click at each showing.
  ambienceButton->SetIsOnWithoutNotify(user.IsMusicOn);
  soundEffectButton->SetIsOnWithoutNotify(user.IsSoundEffectsOn);
  connectAccountRow->SetActive(true);
  // Decided anew at each showing, so the row appears on the first opening after an account is
  // bound.
  giftCodeRow->SetActive(user.HasBindingPlayerId());
}

// The sound player stores the switch in the record and starts or stops the sounds of that kind now, so the music
// does not play on once switched off.
void SettingPopup::OnAmbienceChanged(bool isOn) {
  SoundManager::Instance()->SetSoundTypeOnOff(SoundManager::SoundType::Music, isOn);
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
}

void SettingPopup::OnSoundEffectChanged(bool isOn) {
  // The switch is set before the click is requested, so the click falls under the new setting.
  SoundManager::Instance()->SetSoundTypeOnOff(SoundManager::SoundType::SoundEffect, isOn);
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
}

void SettingPopup::OnClickLanguage() {
  // The callback runs later, when this popup may no longer exist, so it holds a handle and reloads
  // the widgets only if the popup is still there.
  engine::Handle<SettingPopup> self(this);
  // Fetched before the close starts, so the second call does not have to go through a popup that
  // is already closing.
  engine::SceneManager* scenes = manager();
  scenes->ClosePopup(*this, true).Forget();
  scenes->ShowPopup(std::string(SceneName::LanguagePopup), {}, {}, [self] {
    if (self) self->LoadUI();
  });
}

void SettingPopup::OnClickConnectAccount() {
  engine::SceneManager* scenes = manager();
  scenes->ClosePopup(*this, true).Forget();
  // Captures nothing and opens the settings by name, where the language path only reloads a popup
  // that still exists.
  scenes->ShowPopup(std::string(SceneName::ConnectAccountPopup), {}, {}, [] { ReOpen(); });
}

// The settings stay open here, so no callback for a way back is needed.
void SettingPopup::OnClickGiftCode() { manager()->ShowPopup(std::string(SceneName::GiftCodePopup)); }
