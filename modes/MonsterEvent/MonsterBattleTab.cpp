/*
 * Runs the page where the player picks an enemy age and starts an event battle. ReloadGeneralUI is
 * the central step: it refreshes the background, bases, title and arrows and runs the coin
 * conversion, and both arrow handlers come back to it after moving curEnemyAgeIndex. Placing the
 * bases is a task of its own, held by initBase, so that a newer reload or leaving the page can
 * cancel it.
 */
#include "modes/MonsterEvent/MonsterBattleTab.h"

#include <string>

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Text.h"
#include "widgets/Common/BattleCoinConversion.h"

MonsterBattleTab* MonsterBattleTab::Build(engine::Transform* parent) {
  auto* page = AddWidget<MonsterBattleTab>(parent, "MonsterBattleTab");
  // Hidden while it is being put together; Awake wires only the buttons whose handles are set, so
  // they must be filled before the page is shown.
  page->gameObject()->SetActive(false);
  engine::Transform* t = page->transform();
  page->blackCanvas = AddWidget<engine::Image>(t, "BlackCanvas");
  page->blackCanvas->color = engine::Color(0, 0, 0, 1);
  page->battleButton = AddButton(t, "BattleButton");
  AddWidget<engine::Text>(page->battleButton->transform(), "Label")->text =
      LocalizationUtils::GetGeneralLocalized("battle_start");
  page->previousEnemyStateBtn = AddButton(t, "PreviousEnemyStateBtn");
  page->nextEnemyStateBtn = AddButton(t, "NextEnemyStateBtn");
  page->settingBtn = AddButton(t, "SettingBtn");
  return page;
}

void MonsterBattleTab::Awake() {
  if (battleButton) battleButton->onClick.AddListener([this] { StartBattle(); }, this);
  if (previousEnemyStateBtn) previousEnemyStateBtn->onClick.AddListener([this] { PreviousEnemyState(); }, this);
  if (nextEnemyStateBtn) nextEnemyStateBtn->onClick.AddListener([this] { NextEnemyState(); }, this);
  if (settingBtn) settingBtn->onClick.AddListener([this] { SettingOnClick(); }, this);
  // The black canvas is handed over once here, ahead of the conversion that each ReloadGeneralUI
  // runs on the same canvas.
  BattleCoinConversion::FirstShow(blackCanvas.Get());
}

void MonsterBattleTab::OnEnable() {
  NotificationCenter::Instance().Add(NT::ChangeLanguage, this, &MonsterBattleTab::ChangeLanguage);
}

void MonsterBattleTab::OnDisable() {
  NotificationCenter::Instance().Remove(NT::ChangeLanguage, this, &MonsterBattleTab::ChangeLanguage);
  // A placement still loading would land in whatever container the next screen sets.
  StopInitBase();
}

void MonsterBattleTab::ReloadGeneralUI() {
  NotificationCenter::Instance().Post(NT::ChangeBackgroundImage);
  InitBase();
  ChangeLanguage();
  const UserInfoEvent& event = Player::CurrentUserEvent();
  // These two tests are what keep the enemy age in range. The arrow handlers change the index
  // without a check of their own, so an arrow must be hidden when there is no age on its side.
  if (previousEnemyStateBtn) previousEnemyStateBtn->gameObject()->SetActive(event.CanPrevious());
  if (nextEnemyStateBtn) nextEnemyStateBtn->gameObject()->SetActive(event.CanNext());
  // The page is passed as a handle, which can be tested for a page destroyed during the
  // conversion.
  BattleCoinConversion::Run(blackCanvas.Get(), ResourceID::MonsterCoin, engine::Handle<engine::Component>(this));
}

void MonsterBattleTab::InitBase() {
  StopInitBase();
  // Linked to the page's own token, so the placement stops either when StopInitBase cancels it or
  // when the page is destroyed.
  initBase = engine::CancellationSource::CreateLinked(GetCancellationTokenOnDestroy(), {});
  GameServices::Instance().InitMonsterBase(initBase->Token()).Forget();
}

// May be called with nothing running, as on the first InitBase. Cancelling comes before the reset,
// because afterwards there is no source left to cancel through.
void MonsterBattleTab::StopInitBase() {
  if (initBase) initBase->Cancel();
  initBase.reset();
}

// Serves both as the listener for a language change and as a step of ReloadGeneralUI, so the
// shared title is right after either one.
void MonsterBattleTab::ChangeLanguage() {
  NotificationCenter::Instance().Post(
      NT::UpdateTitleUI,
      Hashtable{{HashTableData::TitleText, LocalizationUtils::GetGeneralLocalized("battle_tab_title")}});
}

void MonsterBattleTab::PreviousEnemyState() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  // The index must move before the reload, which reads it for the arrows. Going from 3 to 2 shows
  // the next arrow again if CanNext allows it.
  Player::CurrentUserEvent().curEnemyAgeIndex -= 1;
  ReloadGeneralUI();
}

void MonsterBattleTab::NextEnemyState() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  Player::CurrentUserEvent().curEnemyAgeIndex += 1;
  ReloadGeneralUI();
}

void MonsterBattleTab::SettingOnClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (auto* scenes = engine::SceneManager::Instance()) scenes->ShowPopup(std::string(SceneName::SettingPopup));
}

void MonsterBattleTab::StartBattle() {
  SoundManager::Instance()->Play(SoundName::START_BATTLE, false);
  Player::CurrentUser().BattleCount += 1;
  // The state is set before the battle screen is pushed, so that screen starts with the game
  // already in the Monster state.
  GameServices::Instance().SetGameState(GameState::Monster);
  if (auto* scenes = engine::SceneManager::Instance()) scenes->PushScreen(std::string(SceneName::MonsterBattleScene));
}
