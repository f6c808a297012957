#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// Music and sound switches, the application's version, and the ways to the language list, the account popup and
// (with a bound account) the gift-code entry.
class SettingPopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);
  // Opens the settings popup again (the account popup's way back).
  static void ReOpen();

  engine::Handle<engine::Toggle> ambienceButton;
  engine::Handle<engine::Toggle> soundEffectButton;
  engine::Handle<engine::Button> LanguageButton;
  engine::Handle<engine::Button> ConnectAccountButton;
  engine::Handle<engine::Button> giftCodeButton;
  engine::Handle<engine::Text> versionText;
  // The rows holding the account and gift-code buttons.
  engine::Handle<engine::GameObject> connectAccountRow;
  engine::Handle<engine::GameObject> giftCodeRow;

  void LoadUI();
  void OnAmbienceChanged(bool isOn);
  void OnSoundEffectChanged(bool isOn);
  void OnClickLanguage();
  void OnClickConnectAccount();
  void OnClickGiftCode();

 protected:
  void OnCreated() override;
  void OnShow() override { LoadUI(); }
  bool WantsUpdate() const override { return false; }
};
