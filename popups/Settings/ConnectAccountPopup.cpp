/*
 * Signs the player in to bind an account, then offers saving to and loading from the cloud.
 * Refresh derives the widgets from one fact, whether the record has a bound id, and runs at
 * creation, at each showing and after a binding. The click handlers start coroutines without
 * waiting for them, and each coroutine ties its wait to the popup's destruction. Both cloud
 * actions go through a confirm popup first, and a successful load moves on to the loading scene.
 */
#include "popups/Settings/ConnectAccountPopup.h"

#include <string>

#include "core/Data/DataPersistenceManager.h"
#include "core/Data/Player.h"
#include "core/UI/LoadingScreen.h"
#include "core/UI/Popup/ConfirmPopupData.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/Tasks.h"
#include "sdk/Sdk.h"
#include "services/Login/LoginService.h"

namespace {

void ShowToast(std::string_view key) {
  ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized(key), ToastVisualType::Text, {});
}

}  // namespace

engine::Controller* ConnectAccountPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<ConnectAccountPopup>();
  AddCloseControls(*popup);
  engine::Transform* t = root.transform();
  popup->connectAccountButtonIOS = AddButton(t, "ConnectAppleButton");
  popup->textButtonConnectIOS = AddWidget<engine::Text>(popup->connectAccountButtonIOS->transform(), "Text");
  popup->connectAccountButtonAndroid = AddButton(t, "ConnectGoogleButton");
  popup->textButtonConnectAndroid = AddWidget<engine::Text>(popup->connectAccountButtonAndroid->transform(), "Text");
  popup->saveDataToCloud = AddButton(t, "SaveDataButton");
  popup->loadDataFromCloud = AddButton(t, "LoadDataButton");
  popup->playerIdRow = AddWidget<engine::RectTransform>(t, "PlayerIdRow")->gameObject();
  popup->playerIdText = AddWidget<engine::Text>(popup->playerIdRow->transform(), "PlayerIdText");
  popup->copyIdPlayer = AddButton(popup->playerIdRow->transform(), "CopyIdButton");
  return popup;
}

void ConnectAccountPopup::OnCreated() {
  connectAccountButtonIOS->onClick.AddListener([this] { OnClickConnect(); });
  connectAccountButtonAndroid->onClick.AddListener([this] { OnClickConnect(); });
  copyIdPlayer->onClick.AddListener([this] { OnClickCopyId(); });
  saveDataToCloud->onClick.AddListener([this] { OnClickSaveToCloud(); });
  loadDataFromCloud->onClick.AddListener([this] { OnClickLoadFromCloud(); });
  Refresh();
}

void ConnectAccountPopup::Refresh() {
  const UserInfo& user = Player::CurrentUser();
  const bool bound = user.HasBindingPlayerId();
  // The first button stays hidden, yet its text and state are kept up like those of the second.
  connectAccountButtonIOS->gameObject()->SetActive(false);
  connectAccountButtonAndroid->gameObject()->SetActive(true);
  connectAccountButtonIOS->interactable = !bound;
  connectAccountButtonAndroid->interactable = !bound;
  playerIdRow->SetActive(bound);
  saveDataToCloud->gameObject()->SetActive(bound);
  loadDataFromCloud->gameObject()->SetActive(bound);
  if (bound) {
    // The id is an optional, so it is dereferenced only on the bound side.
    playerIdText->text = *user.BindingPlayerId;
    textButtonConnectIOS->text = LocalizationUtils::GetGeneralLocalized("connected");
    textButtonConnectAndroid->text = textButtonConnectIOS->text;
  } else {
    textButtonConnectIOS->text = LocalizationUtils::GetGeneralLocalized("connect_apple");
    textButtonConnectAndroid->text = LocalizationUtils::GetGeneralLocalized("connect_google");
  }
}

void ConnectAccountPopup::OnClickConnect() {
  // Turns away a tap while a sign-in runs, and any tap once an account is bound.
  if (signingIn || Player::CurrentUser().HasBindingPlayerId()) return;
  SignIn().Forget();
}

engine::Task<void> ConnectAccountPopup::SignIn() {
  // Cancellation throws out of the co_await below, so the code after it does not go on to widgets
  // of a destroyed popup.
  auto token = GetCancellationTokenOnDestroy();
  signingIn = true;
  // The destructor resets the flag on the early returns and on a throwing login as well as on
  // success. Without it, one failed attempt would leave the connect buttons dead for as long as
  // this popup exists.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{signingIn};
  LoginOutbound result =
      co_await engine::WithCancellation(LoginService::Instance().Login(LoginInbound{AuthMethod::LOGIN_AUTO}), token);
  // Any code but zero counts as a failure and leaves the player's record untouched.
  if (result.ResultCode != 0) {
    ShowToast(LocalizeKeys::LOGIN_FAILED);
    co_return;
  }
  // A guest answer (the platform's sign-in fell back) binds nothing.
  if (result.AuthMethod != LoginService::Instance().GetDefaultAuthMethod()) co_return;
  // The record is filled before the save so that the id is written with it. A failed save does not
  // undo the binding in memory: the success toast and Refresh still follow.
  Player::FillPlayerId(result.PlayerId, result.AuthMethod);
  try {
    DataPersistenceManager::Instance()->ForceSaveGameData();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);  // the autosave retries it
  }
  ToastManager::Instance()->Show(LocalizationUtils::GetLoginSuccessLocalized(result.AuthMethod), ToastVisualType::Text,
                                 {});
  Refresh();
}

void ConnectAccountPopup::OnClickCopyId() {
  // value_or keeps the call valid without a bound id, though Refresh shows this row only when
  // there is one.
  sdk::Sdk::Current().Get<sdk::IClipboard>().SetText(Player::CurrentUser().BindingPlayerId.value_or(""));
  ShowToast("copied");
}

void ConnectAccountPopup::OnClickSaveToCloud() {
  ConfirmPopupData data;
  data.contentText = LocalizationUtils::GetGeneralLocalized("save_data_desc");
  // The confirm popup keeps the callback and may outlive this popup, so the callback holds a
  // handle instead of a bare this. The handle tests false once the popup is gone, and a yes then
  // does nothing.
  engine::Handle<ConnectAccountPopup> self(this);
  data.yesAction = [self] {
    if (self) self->SaveToCloud().Forget();
  };
  manager()->ShowPopup(std::string(SceneName::ConfirmPopup), data);
}

void ConnectAccountPopup::OnClickLoadFromCloud() {
  ConfirmPopupData data;
  data.contentText = LocalizationUtils::GetGeneralLocalized("load_data_desc");
  // Guarded by a handle for the same reason as in OnClickSaveToCloud. The question comes first
  // because a load can replace the progress on this device.
  engine::Handle<ConnectAccountPopup> self(this);
  data.yesAction = [self] {
    if (self) self->LoadFromCloud().Forget();
  };
  manager()->ShowPopup(std::string(SceneName::ConfirmPopup), data);
}

engine::Task<void> ConnectAccountPopup::SaveToCloud() {
  auto token = GetCancellationTokenOnDestroy();
  // Not awaited, so the save goes ahead while the overlay is up.
  LoadingScreen::Instance()->Show(CloudTimeOutInSecond).Forget();
  // Starts as false, so an exception and a negative answer both end in the failure toast.
  bool saved = false;
  try {
    saved =
        co_await engine::WithCancellation(DataPersistenceManager::Instance()->ForceSaveGameDataToFirestore(), token);
  } catch (const engine::OperationCanceled&) {
    // Cancellation means the popup is going away, not that the save failed, so it leaves the
    // coroutine here instead of reaching the toast.
    throw;
  } catch (const std::exception& e) {
    // The backend is down: the player is told at once rather than left under the overlay.
    engine::Debug::LogException(e);
  }
  ShowToast(saved ? "save_success" : "save_failed");
  LoadingScreen::Instance()->Hide();
}

engine::Task<void> ConnectAccountPopup::LoadFromCloud() {
  auto token = GetCancellationTokenOnDestroy();
  LoadingScreen::Instance()->Show(CloudTimeOutInSecond).Forget();
  // An exception leaves this false, so a failed request and an answer without a main record share
  // the branch below.
  bool replaced = false;
  try {
    replaced = co_await engine::WithCancellation(DataPersistenceManager::Instance()->LoadGameDataToFirestore(), token);
  } catch (const engine::OperationCanceled&) {
    throw;
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
  if (!replaced) {
    // The main record did not come from the cloud (an event record alone is no progress): the progress on this
    // device stays and the game does not restart.
    ShowToast("load_failed");
    LoadingScreen::Instance()->Hide();
    co_return;
  }
  ShowToast("load_success");
  try {
    // Saves the progress that has just been replaced. A failure is logged and does not hold back
    // the notice or the scene change.
    DataPersistenceManager::Instance()->ForceSaveGameData();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
  // Posted before the scene change, so listeners on the current screen still receive it.
  NotificationCenter::Instance().Post(NT::ReloadUIAfterLoadData);
  // Without a manager the scene change is skipped and the overlay still comes down.
  if (engine::SceneManager* scenes = manager()) scenes->ShowScreen(std::string(SceneName::LoadingScene));
  LoadingScreen::Instance()->Hide();
}
