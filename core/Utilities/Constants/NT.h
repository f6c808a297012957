/*
 * Gives posting and listening code one shared text per hub event, so that a misspelt field fails
 * to compile where a misspelt literal would go unnoticed. The entries are complete subjects except
 * for the two tutorial prefixes, which become one when a step name is appended. Changing a text
 * here would cut off listeners that still spell out the old one.
 */
#pragma once
#include <string_view>

// Subjects of the event hub. Six differ from their field names; keep them as they are, listeners in every screen
// use these exact texts.
struct NT {
  // The table posted with it holds the resource id as an int under HashTableData::ResourceID.
  static constexpr std::string_view UpdateResource = "UpdateResource";
  static constexpr std::string_view HaveTimeServer = "HaveTimeServer";
  // The text is "DamageEvent", whereas the boss bar below uses its field name; search for both
  // spellings when tracing listeners.
  static constexpr std::string_view UpdateVisualHpBar = "DamageEvent";
  static constexpr std::string_view UpdateVisualBossHpBar = "UpdateVisualBossHpBar";
  static constexpr std::string_view GameStateChanged = "GameStateChanged";
  static constexpr std::string_view KillEnemyEvent = "KillEnemyEvent";
  static constexpr std::string_view UpdateEnhancedUI = "UpdateEnhancedUI";
  static constexpr std::string_view UpdateGamePlayUI = "UpdateGamePlayUI";
  static constexpr std::string_view UpdateStoreUI = "UpdateStoreUI";
  static constexpr std::string_view UpdateGachaUI = "UpdateGachaUI";
  static constexpr std::string_view LockFeatureBattleCountUI = "LockFeatureBattleCountUI";
  static constexpr std::string_view UpdateTitleUI = "UpdateTitleUI";
  static constexpr std::string_view UpdateDungeonUI = "UpdateDungeonUI";
  static constexpr std::string_view UpdateLuckyWheelUI = "UpdateLuckyWheelUI";
  static constexpr std::string_view UpdateSevenDayLoginUI = "UpdateSevenDayLoginUI";
  static constexpr std::string_view UpdateMonsterEventUI = "UpdateMonsterEventUI";
  static constexpr std::string_view UpdateFlashSaleEvent = "UpdateFlashSaleEvent";
  static constexpr std::string_view UpdateFlashSaleButton = "UpdateFlashSaleButton";
  static constexpr std::string_view UpdateTalentUI = "UpdateTalentUI";
  static constexpr std::string_view NewDayReset = "NewDayReset";
  // The text follows the "Update...UI" pattern of its neighbours although the field does not.
  static constexpr std::string_view QuestChange = "UpdateQuestUI";
  static constexpr std::string_view ChangeLanguage = "ChangeLanguage";
  static constexpr std::string_view FirebaseInitComplete = "FirebaseInitComplete";
  static constexpr std::string_view UpdateNewTag = "UpdateNewTag";
  static constexpr std::string_view ChangeBackgroundImage = "ChangeBackgroundImage";
  static constexpr std::string_view UpdateDevicePause = "UpdateDevicePause";
  static constexpr std::string_view ReloadUIAfterLoadData = "ReloadUIAfterLoadData";
  // The three speed subjects end in "UI" in their texts but not in their fields, and here "Timer"
  // is dropped as well.
  static constexpr std::string_view UpdateSpeedUpTimer = "UpdateSpeedUpUI";
  static constexpr std::string_view UpdateSpeedUpAds = "UpdateSpeedUpAdsUI";
  static constexpr std::string_view UpdateSpeedToggle = "UpdateSpeedToggleUI";
  static constexpr std::string_view UpdateFreezeBehaviour = "UpdateFreezeBehaviour";
  static constexpr std::string_view UpdateBuffBehaviour = "UpdateBuffBehaviour";
  static constexpr std::string_view SkipTimelineEvent = "SkipTimelineEvent";
  static constexpr std::string_view ChangeToShopTab = "ChangeToShopTab";
  static constexpr std::string_view ChangeToUpgradeTab = "ChangeToUpgradeTab";
  static constexpr std::string_view ChangeToGachaTab = "ChangeToGachaTab";
  static constexpr std::string_view InterstitialShowed = "InterstitialShowed";
  static constexpr std::string_view ChangeStat = "ChangeStat";
  static constexpr std::string_view UpdateHeroUI = "UpdateHeroUI";
  static constexpr std::string_view UpdateSpineHeroUI = "UpdateSpineHeroUI";
  static constexpr std::string_view UpdateMissionPopup = "UpdateMissionPopup";
  static constexpr std::string_view UpdateMissionRemainTime = "UpdateMissionRemainTime";
  static constexpr std::string_view CheatEvent = "CheatEvent";
  // Differs from SceneName::InternetRequiredPopup: this text is a hub subject, the other is the
  // name under which the popup is opened.
  static constexpr std::string_view DisplayInternetRequiredPopup = "DisplayInternetRequired";

  static constexpr std::string_view RemoteConfigFetchComplete = "RemoteConfigFetchComplete";
  // Prefixes: followed by a soft-tutorial step name they show or hide its arrow.
  static constexpr std::string_view TutorialActive = "active_";
  // "de_active_" contains "active_" from its fourth character, so the prefixes can be told apart
  // only at the start of a subject: searching "de_active_x" for "active_x" would also succeed.
  static constexpr std::string_view TutorialDeActive = "de_active_";
  static constexpr std::string_view CompleteTutorialIfStart = "complete_tutorial";
  // Not to be mixed up with CheatEvent, which is a separate subject.
  static constexpr std::string_view EnableCheatObject = "EnableCheat";
};
