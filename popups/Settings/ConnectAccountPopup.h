#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Binds the game to the platform's account (one way: a bound account stays bound) and copies the progress to or
// from the account's cloud documents.
class ConnectAccountPopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);
  // Both cloud operations keep the blocking overlay at most this long.
  static constexpr int CloudTimeOutInSecond = 10;

  engine::Handle<engine::Button> connectAccountButtonIOS;
  engine::Handle<engine::Button> connectAccountButtonAndroid;
  engine::Handle<engine::Text> textButtonConnectIOS;
  engine::Handle<engine::Text> textButtonConnectAndroid;
  engine::Handle<engine::Button> saveDataToCloud;
  engine::Handle<engine::Button> loadDataFromCloud;
  engine::Handle<engine::GameObject> playerIdRow;
  engine::Handle<engine::Text> playerIdText;
  engine::Handle<engine::Button> copyIdPlayer;

  void Refresh();
  void OnClickConnect();
  void OnClickCopyId();
  void OnClickSaveToCloud();
  void OnClickLoadFromCloud();

 protected:
  void OnCreated() override;
  void OnShow() override { Refresh(); }
  bool WantsUpdate() const override { return false; }

 private:
  engine::Task<void> SignIn();
  engine::Task<void> SaveToCloud();
  engine::Task<void> LoadFromCloud();

  bool signingIn = false;  // a second tap while the sign-in runs starts no second one
};
