/*
 * Collects the names of screens and popups as compile-time texts, once as single fields and once
 * in the array All for code that has to walk through them. Callers pass a field to the stack
 * manager, so the text, not the field name, decides what is opened. A new name takes three edits:
 * the field, its entry in All at the same place, and the array count. A count raised without an
 * entry leaves an empty name at the end, an entry without the count does not compile, and a field
 * left out of All compiles but is skipped by such walks.
 */
#pragma once
#include <array>
#include <string_view>

// Names under which the screen and popup stack manager opens screens and popups.
struct SceneName {
  // "HomeScene" is also the ending of "MonsterHomeScene", so names have to be compared whole; a
  // suffix test would take one for the other.
  static constexpr std::string_view HomeScene = "HomeScene";
  static constexpr std::string_view MonsterHomeScene = "MonsterHomeScene";
  static constexpr std::string_view TopScene = "TopScene";
  // The text is "LoadDataScene", not the field name. Code that builds or looks up the screen by a
  // literal must use that text, and All[3] holds it too.
  static constexpr std::string_view LoadingScene = "LoadDataScene";
  static constexpr std::string_view BattleScene = "BattleScene";
  // Same rule as for the home screens: "BattleScene" is the ending of this text, so only a full
  // comparison separates the campaign name from the monster one.
  static constexpr std::string_view MonsterBattleScene = "MonsterBattleScene";
  static constexpr std::string_view DoubleGoldPopup = "DoubleGoldPopup";
  static constexpr std::string_view CollectPopup = "CollectPopup";
  // Screens and popups are mixed from here on: ZombieScene, LegendScene and BossScene stand among
  // the popups. Neither the position in this list nor an index range in All tells the two groups
  // apart.
  static constexpr std::string_view ZombieScene = "ZombieScene";
  static constexpr std::string_view ZombieModeInfoPopup = "ZombieModeInfoPopup";
  static constexpr std::string_view PausePopup = "PausePopup";
  static constexpr std::string_view LuckyWheelPopup = "LuckyWheelPopup";
  // The text turns the words around and drops "Popup": "CollectLuckyWheel". It is a different
  // entry from CollectPopup, and a test for the ending "Popup" does not match it.
  static constexpr std::string_view LuckyWheelCollectPopup = "CollectLuckyWheel";
  static constexpr std::string_view StateInfoPopup = "StateInfoPopup";
  // Ends in the full text of StateInfoPopup, the third such pair after the home and battle
  // screens.
  static constexpr std::string_view MonsterStateInfoPopup = "MonsterStateInfoPopup";
  static constexpr std::string_view RuneRewardPopup = "RuneRewardPopup";
  static constexpr std::string_view RuneInfoPopup = "RuneInfoPopup";
  static constexpr std::string_view SkillInfoPopup = "SkillInfoPopup";
  static constexpr std::string_view SkillRewardPopup = "SkillRewardPopup";
  static constexpr std::string_view EventQuestPopup = "EventQuestPopup";
  static constexpr std::string_view UpgradeTalentNodePopup = "UpgradeTalentNodePopup";
  static constexpr std::string_view ResetTalentPopup = "ResetTalentPopup";
  // One of three names containing "TotalBoost", along with EquipmentTotalBoostPopup and
  // TotalBoostDetailPopup. They are separate entries, so a search for the shared part finds all
  // three.
  static constexpr std::string_view TalentTotalBoostPopup = "TalentTotalBoostPopup";
  // Each of the zombie, legend and boss modes has a "ModeInfoPopup" name and a "Scene" name. The
  // order within the pair varies: the zombie screen comes before its popup, while the legend and
  // boss screens come after theirs.
  static constexpr std::string_view LegendModeInfoPopup = "LegendModeInfoPopup";
  static constexpr std::string_view LegendScene = "LegendScene";
  static constexpr std::string_view SkipTimelinePopup = "SkipTimelinePopup";
  static constexpr std::string_view TravelTimelinePopup = "TravelTimelinePopup";
  static constexpr std::string_view CompareStatPopup = "CompareStatPopup";
  static constexpr std::string_view SettingPopup = "SettingPopup";
  static constexpr std::string_view ConnectAccountPopup = "ConnectAccountPopup";
  static constexpr std::string_view ConfirmPopup = "ConfirmPopup";
  static constexpr std::string_view LanguagePopup = "LanguagePopup";
  static constexpr std::string_view RateUsPopup = "RateUsPopup";
  static constexpr std::string_view GiftCodePopup = "GiftCodePopup";
  // The five rune sale names take up All[34] to All[38]. Three end in a number word and two in a
  // colour, so the text cannot be put together from a numeric index alone; pick the field instead.
  static constexpr std::string_view RuneFlashSaleOnePopup = "RuneFlashSaleOnePopup";
  static constexpr std::string_view RuneFlashSaleTwoPopup = "RuneFlashSaleTwoPopup";
  static constexpr std::string_view RuneFlashSaleThreePopup = "RuneFlashSaleThreePopup";
  static constexpr std::string_view RuneFlashSalePurplePopup = "RuneFlashSalePurplePopup";
  static constexpr std::string_view RuneFlashSaleGoldPopup = "RuneFlashSaleGoldPopup";
  // Here "FlashSale" leads the text, while in the rune names above it follows "Rune". A test for
  // texts starting with "FlashSale" therefore finds this name and FlashSalePremiumPopup but none
  // of the five rune sales.
  static constexpr std::string_view FlashSaleTimelinePopup = "FlashSaleTimelinePopup";
  static constexpr std::string_view FlashSalePremiumPopup = "FlashSalePremiumPopup";
  static constexpr std::string_view HeroRewardPopup = "HeroRewardPopup";
  static constexpr std::string_view HeroInfoPopup = "HeroInfoPopup";
  static constexpr std::string_view HeroEngagementPopup = "HeroEngagementPopup";
  // Ends in neither "Scene" nor "Popup", as do "CollectLuckyWheel" and "RemoveAdsPack". Code that
  // sorts names by their ending has to treat these three separately.
  static constexpr std::string_view StuckSuggest = "StuckSuggest";
  static constexpr std::string_view InventoryPopup = "InventoryPopup";
  static constexpr std::string_view EquipEngagementPopup = "EquipEngagementPopup";
  // The neighbouring names begin with "Equip", "Eqm" and "Equipment"; each spelling is part of the
  // text that is looked up, so evening them out would change the names.
  static constexpr std::string_view EqmGachaRatePopup = "EqmGachaRatePopup";
  static constexpr std::string_view EquipmentTotalBoostPopup = "EquipmentTotalBoostPopup";
  static constexpr std::string_view BossModeInfoPopup = "BossModeInfoPopup";
  static constexpr std::string_view BossScene = "BossScene";
  static constexpr std::string_view EquipmentRewardPopup = "EquipmentRewardPopup";
  // "MissionPopup" is not a prefix of the two names below, because their extra word stands before
  // "Popup".
  static constexpr std::string_view MissionPopup = "MissionPopup";
  static constexpr std::string_view MissionAvailablePopup = "MissionAvailablePopup";
  static constexpr std::string_view MissionStartedPopup = "MissionStartedPopup";
  static constexpr std::string_view RemoveAdsPack = "RemoveAdsPack";
  static constexpr std::string_view TotalBoostDetailPopup = "TotalBoostDetailPopup";
  static constexpr std::string_view SevenDayLoginPopup = "SevenDayLoginPopup";
  // The last name, at All[58]. All has to stay below the fields, since its initialiser can only
  // use members declared before it.
  static constexpr std::string_view InternetRequiredPopup = "InternetRequiredPopup";
  // Every name above, in declaration order.
  static constexpr std::array<std::string_view, 59> All{HomeScene,
                                                        MonsterHomeScene,
                                                        TopScene,
                                                        LoadingScene,
                                                        BattleScene,
                                                        MonsterBattleScene,
                                                        DoubleGoldPopup,
                                                        CollectPopup,
                                                        ZombieScene,
                                                        ZombieModeInfoPopup,
                                                        PausePopup,
                                                        LuckyWheelPopup,
                                                        LuckyWheelCollectPopup,
                                                        StateInfoPopup,
                                                        MonsterStateInfoPopup,
                                                        RuneRewardPopup,
                                                        RuneInfoPopup,
                                                        SkillInfoPopup,
                                                        SkillRewardPopup,
                                                        EventQuestPopup,
                                                        UpgradeTalentNodePopup,
                                                        ResetTalentPopup,
                                                        TalentTotalBoostPopup,
                                                        LegendModeInfoPopup,
                                                        LegendScene,
                                                        SkipTimelinePopup,
                                                        TravelTimelinePopup,
                                                        CompareStatPopup,
                                                        SettingPopup,
                                                        ConnectAccountPopup,
                                                        ConfirmPopup,
                                                        LanguagePopup,
                                                        RateUsPopup,
                                                        GiftCodePopup,
                                                        RuneFlashSaleOnePopup,
                                                        RuneFlashSaleTwoPopup,
                                                        RuneFlashSaleThreePopup,
                                                        RuneFlashSalePurplePopup,
                                                        RuneFlashSaleGoldPopup,
                                                        FlashSaleTimelinePopup,
                                                        FlashSalePremiumPopup,
                                                        HeroRewardPopup,
                                                        HeroInfoPopup,
                                                        HeroEngagementPopup,
                                                        StuckSuggest,
                                                        InventoryPopup,
                                                        EquipEngagementPopup,
                                                        EqmGachaRatePopup,
                                                        EquipmentTotalBoostPopup,
                                                        BossModeInfoPopup,
                                                        BossScene,
                                                        EquipmentRewardPopup,
                                                        MissionPopup,
                                                        MissionAvailablePopup,
                                                        MissionStartedPopup,
                                                        RemoveAdsPack,
                                                        TotalBoostDetailPopup,
                                                        SevenDayLoginPopup,
                                                        InternetRequiredPopup};
};
