#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Data/DungeonAdsData.h"
#include "core/Data/GameEnums.h"
#include "core/Data/HeroData.h"
#include "core/Data/LuckyWheelData.h"
#include "core/Data/MissionPlayer.h"
#include "core/Data/PlayerBase.h"
#include "core/Data/QuestData.h"
#include "core/Data/Records/CloudConverters.h"
#include "core/Data/ResourceData.h"
#include "core/Data/RuneData.h"
#include "core/Data/SkillData.h"
#include "core/Data/StorePackData.h"
#include "core/Data/TalentNodeData.h"
#include "core/Data/UserEquipmentData.h"
#include "core/Data/UserFlashSaleData.h"
#include "core/Data/UserTracking.h"
#include "core/Data/UserTutorial.h"

// A node's state in the talent tree; the talent rules define it (rules/Talent/TalentNodeStatus.h).
enum class TalentNodeStatus : int;

struct EquipmentEngageData;  // the equipment popup's slot and item (rules/Equipment)

// The player's main saved record. Its core operations are here; rule methods of other features are declared here
// and defined with their features.
class UserInfo final : public PlayerBase {
 public:
  UserInfo();

  // ---- saved ----
  engine::OrderedMap<int, bool> CurrentUnits;  // the three unit ids of the current age, true = unlocked
  engine::OrderedMap<int, StorePackData> StorePackSaveData;
  QuestData CurrentQuest;
  std::vector<int> ListQuestDaily;
  int CurrentTimeLine = 1;
  int CurPlayerAgeIndex = 1;
  int HighestEnemyAgeIndex = 1;
  int CurFoodLevel = 1;
  int CurBaseHpLevel = 1;
  int BattleCount = 0;
  bool SpeedUpBought = false;
  std::int64_t SpeedUpRemain = 0;
  bool storeRated = false;
  UserTutorial Tutorial;
  UserTracking Tracking;
  engine::OrderedMap<int, RuneData> CurrentRunes;
  int numberGachaRune = 0;
  bool IsMusicOn = true;
  bool IsSoundEffectsOn = true;
  std::int64_t LastLogin = 0;  // game-epoch seconds of the last day-change check
  std::string SelectedLanguage;
  bool CanTravelTimeline = false;
  int HighestZombieAgeIndex = 1;
  engine::OrderedMap<int, DungeonAdsData> DungeonAdsSaveData;  // by dungeon mode id
  std::vector<int> ClickedTab;                                 // BadgeType values of tabs ever opened
  int NotifyPerDay = 0;
  std::optional<LuckyWheelData> luckyWheelData;  // none until the first daily reset
  int LuckWheelSpinCount = 0;
  int UpgradeAdsFoodCurrentDay = 0;
  int UpgradeAdsHpCurrentDay = 0;
  int LoginCount = 0;
  engine::OrderedMap<int, SkillData> UnlockSkills;  // by SkillType value
  std::vector<int> activeSkills;
  engine::OrderedMap<StatType, float> IAPBonus;
  engine::OrderedMap<int, TalentNodeData> TalentData;
  int HighestLegendAgeIndex = 1;
  bool IsCompleteZombieMode = false;
  bool IsCompleteLegendMode = false;
  engine::OrderedMap<int, ::HeroData> heroData;  // saved as "HeroData"
  ::UserFlashSaleData userFlashSaleData;
  DateTime dateShowRate;
  ::UserEquipmentData userEquipmentData;
  int HighestBossAgeIndex = 1;
  bool IsCompleteBossMode = false;
  engine::OrderedMap<int, MissionPlayer> MissionsPlayer;  // by slot index
  DateTime TimeExpireSkipAds;
  bool IsRemoveAds = false;
  int SevenDayLoginCount = 0;
  DateTime TimeSevenDayLoginReceived;
  std::string GuestPlayerId;
  std::vector<std::string> GrantedOrderIds;  // store orders already granted, so a redelivered one is not granted again

  // The maps held inside the sub-records, also saved at the top level under these names.
  engine::OrderedMap<int, EqmData>& OwnedEquipments() { return userEquipmentData.OwnedEquipments; }
  engine::OrderedMap<EqmSlotType, int>& OutfittedEquipments() { return userEquipmentData.OutfittedEquipments; }
  engine::OrderedMap<int, FlashSaleData>& FlashSaleSaveData() { return userFlashSaleData.FlashSaleSaveData; }

  // Id of the player's cloud documents: the bound account, else the guest account.
  std::string PlayerId() const;

  // ---- kept only while the application runs ----
  std::vector<int> _eqmRewardIDs;
  std::vector<int> _runeRewardIDs;
  std::vector<int> _skillRewardIDs;
  bool canShowRateUs = false;
  int curEnemyAgeIndex = 0;
  int curZombieAgeIndex = 0;
  int curLegendAgeIndex = 0;
  int curBossAgeIndex = 0;
  int adsUpgradeFoodCoolDown = 0;
  int adsUpgradeHpCoolDown = 0;
  bool isLoseTimeline = false;
  bool isShowSuggest = false;
  std::int64_t speedRemain = 0;
  std::vector<int> PurpleRuneFlashSale;
  std::vector<int> GoldRuneFlashSale;
  std::vector<int> ClickedTabSession;
  DateTime LastInterstitial;
  bool PopupRemoveAds = false;

  // ---- resources ----
  // Reading a balance adds its key with 0.
  std::int64_t GetResource(ResourceID type);
  // Posts "UpdateResource" with the id.
  void SetResource(ResourceID type, std::int64_t quantity);
  // Negative quantities spend; balances may go below 0. With updateUi posts "UpdateResource" with the id and the
  // balance before the change.
  void AddResource(ResourceID type, std::int64_t quantity, bool updateUi);
  void AddResource(const ResourceData& data, const std::string& source, const std::string& sourceid, bool updateUi);
  bool EnoughCost(const ResourceData& cost);
  void UpdateStatBonus(StatType statType, float value);

  // ---- counters and gates ----
  void HandleLocalNotification(int id);
  void AddClickedTabSession(BadgeType badgeType);
  void ResetClickedTabSession();
  bool IsSkipAds() const;
  bool CanActivePauseButton() const;
  bool CanActiveSpeedUpAdsButton() const;
  bool CanActiveSpeedUpTimerButton() const;

  // ---- lifecycle ----
  void ResetDaily(DateTime time) override;
  void InitNewPlayer() override;
  void StartNewSession() override;
  // The day-change check; also run by the autosave loop.
  void ProcessData();
  // Clamps loaded values that index design tables into what the tables hold, logging each repair.
  void ValidateLoadedRecord();

  // ---- upgrades ----
  // The values of the current level's row; whether the level is the last row.
  bool IsMaxFoodProgression(float& foodSpeed, ResourceData& resourceData) const;
  bool IsMaxBaseHpProgression(float& baseHp, ResourceData& resourceData) const;

  // ---- ages and dungeons ----
  void ResetDungeonDailyData(int modeId);

  // ---- daily quest ----
  bool CalculatorQuest(QuestType questType, std::int64_t valueAdd);
  bool ClaimCurrentQuest(std::optional<ResourceData>& reward);

  // ---- lucky wheel ----
  void ResetLuckyWheelData();
  void AddAdsSpinNumber();
  bool CanActiveLuckyWheelButton() const;

  // ---- seven-day login ----
  // A reward can be claimed today: fewer than seven taken and none today (game-clock dates).
  bool SeventDayLoginHasNotify() const;
  // The day of the next reward, 1 to 7.
  int SeventDayLoginGetDay() const;
  // Counts the claim and stamps it; the caller grants the reward.
  void SeventDayLoginReceiveReward();
  // Seconds to the end of the seven-day window of daily claims.
  double SeventDayLoginGetTimeLeft() const;

  // ---- store packs ----
  void InitAdsPackData();
  void InitMonsterEvent();
  void InitPremiumPack();
  void HandleAds(int packId);
  void ResetAdsPackData(int packId);
  void ResetMonsterEventPack();

  // ---- timed offers ----
  void UpdateRuneFlashSale(int runeId);
  void ProcessFlashSalePurple();
  void ProcessFlashSaleGold();
  bool CanTriggerFlashSalePurple(int& resultId) const;
  bool CanTriggerFlashSaleGold(int& resultId) const;
  bool CanTriggerFlashSaleOne();
  void ProcessLoseBattle(bool canReset);
  bool CanRePopupFlashSaleOne();
  bool CanTriggerFlashSaleTwo();
  bool CanTriggerFlashSaleThree();
  bool CanTriggerFlashSaleTimeline(bool isWin);
  bool CanTriggerFlashSalePremiumHero();
  bool CanTriggerFlashSalePremiumSkill();
  bool CheckFlashSalePremiumActive(int id) const;

  // ---- collections ----
  bool AcquiredSkill(int skillId) const;
  bool AcquiredHero(int heroId) const;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&UserInfo::_resources, FirestoreDictionaryIntLongConverter>("1", "resources"),
        Field<&UserInfo::CurrentUnits, FirestoreDictionaryIntBoolConverterSortByKey>("2", "cur_unit"),
        Field<&UserInfo::StorePackSaveData, FirestoreDictionaryIntGenericConverter<StorePackData>>("3", "store_pack"),
        Field<&UserInfo::CurrentQuest>("4", "cur_quest"),
        Field<&UserInfo::ListQuestDaily>("5", "daily_quest"),
        Field<&UserInfo::CurrentTimeLine>("6", "cur_timeline"),
        Field<&UserInfo::CurPlayerAgeIndex>("7", "cur_player_age"),
        Field<&UserInfo::HighestEnemyAgeIndex>("8", "highest_enemy_age"),
        Field<&UserInfo::CurFoodLevel>("9", "cur_food_lv"),
        Field<&UserInfo::CurBaseHpLevel>("10", "cur_hp_lv"),
        Field<&UserInfo::BattleCount>("11", "battle_count"),
        Field<&UserInfo::SpeedUpBought>("12", "speedup_bought"),
        Field<&UserInfo::SpeedUpRemain>("13", "speedup_remain"),
        Field<&UserInfo::storeRated>("14", "rate_us"),
        Field<&UserInfo::Tutorial>("15", "tutorial"),
        Field<&UserInfo::Tracking>("16", "user_tracking"),
        Field<&UserInfo::CurrentRunes, FirestoreDictionaryIntGenericConverter<RuneData>>("17", "rune_data"),
        Field<&UserInfo::numberGachaRune>("18", "gacha_rune"),
        Field<&UserInfo::IsMusicOn>("19"),
        Field<&UserInfo::IsSoundEffectsOn>("20"),
        Field<&UserInfo::LastLogin>("21", "last_login"),
        Field<&UserInfo::SelectedLanguage>("22", "language"),
        Field<&UserInfo::CanTravelTimeline>("23", "can_next_timeline"),
        Field<&UserInfo::HighestZombieAgeIndex>("24", "zombie_age"),
        Field<&UserInfo::DungeonAdsSaveData, FirestoreDictionaryIntGenericConverter<DungeonAdsData>>("25",
                                                                                                     "dungeon_ads"),
        Field<&UserInfo::ClickedTab>("26", "clicked_tag"),
        Field<&UserInfo::NotifyPerDay>("27", "notify_day"),
        Field<&UserInfo::luckyWheelData>("28", "lucky_spin_data"),
        Field<&UserInfo::LuckWheelSpinCount>("29", "lucky_spin_count"),
        Field<&UserInfo::UpgradeAdsFoodCurrentDay>("30", "daily_ads_food"),
        Field<&UserInfo::UpgradeAdsHpCurrentDay>("31", "daily_ads_hp"),
        Field<&UserInfo::LoginCount>("32", "login_count"),
        Field<&UserInfo::UnlockSkills, FirestoreDictionaryIntGenericConverter<SkillData>>("33", "skill_data"),
        Field<&UserInfo::activeSkills>("34", "skill_active"),
        Field<&UserInfo::IAPBonus, FirestoreDictionaryStatTypeFloatConverter>("35", "iap_event_bonus"),
        Field<&UserInfo::TalentData, FirestoreDictionaryIntGenericConverter<TalentNodeData>>("36", "talent_data"),
        Field<&UserInfo::HighestLegendAgeIndex>("37", "highest_legend_age_idx"),
        Field<&UserInfo::IsCompleteZombieMode>("38", "completed_zom"),
        Field<&UserInfo::IsCompleteLegendMode>("39", "completed_legend"),
        Field<&UserInfo::heroData, FirestoreDictionaryIntGenericConverter<::HeroData>>("40", "hero_data"),
        Field<&UserInfo::userFlashSaleData>("41", "user_flashsle"),
        Field<&UserInfo::dateShowRate>("42", "date_show_rate"),
        Field<&UserInfo::userEquipmentData>("43", "user_equipment"),
        Field<&UserInfo::HighestBossAgeIndex>("44", "boss_age"),
        Field<&UserInfo::IsCompleteBossMode>("45", "completed_boss"),
        Field<&UserInfo::MissionsPlayer, FirestoreDictionaryIntGenericConverter<MissionPlayer>>("46", "mission"),
        Field<&UserInfo::TimeExpireSkipAds>("47", "expire_skip_ads"),
        Field<&UserInfo::IsRemoveAds>("48", "remove_ads"),
        Field<&UserInfo::SevenDayLoginCount>("49", "sd_login"),
        Field<&UserInfo::TimeSevenDayLoginReceived>("50", "time_sd_login_received"),
        Field<&UserInfo::GrantedOrderIds>("51", "iap_orders"),
        Field<&UserInfo::GuestPlayerId>("99", "guest_id"),
        PlayerBase::BaseField(),
        PassThrough<UserInfo>(
            "FlashSaleSaveData", +[](UserInfo & u) -> auto& { return u.FlashSaleSaveData(); }),
        PassThrough<UserInfo>(
            "OwnedEquipments", +[](UserInfo & u) -> auto& { return u.OwnedEquipments(); }),
        PassThrough<UserInfo>(
            "OutfittedEquipments", +[](UserInfo & u) -> auto& { return u.OutfittedEquipments(); }),
    };
  }

  // ======== Rule methods of the rules subsystem (defined under rules/: Ages, Hero, Talent, Equipment, Rune) ========
  // ---- campaign ages and timelines ----
  // After a won battle; opens the travel when the last age of the timeline was beaten.
  bool CanEvolveEnemyState();
  void EvolveEnemyState();
  bool CanPrevious() const;
  bool CanNext() const;
  // Does not check the balance; the evolution tab does.
  void EvolvePlayerState(const std::function<void()>& callback = {});
  bool IsMaxAgeInCurrentTimeline() const;
  // Leaves CanTravelTimeline for the caller to clear.
  void TravelTimeline();
  bool CanSkipTimeline();
  std::vector<int> GetCurrentEnemyIds() const;
  int GetPlayerBaseId() const;
  int GetEnemyBaseId() const;
  // ---- dungeon ages and free entries ----
  bool CanEvolveZombieState() const;
  bool CanEvolveLegendState() const;
  bool CanEvolveBossState() const;
  void EvolveZombieState();
  void EvolveLegendState();
  void EvolveBossState();
  void SetZombieIndex();
  void SetLegendIndex();
  void SetBossIndex();
  int GetPlayerZombieBaseId() const;
  int GetPlayerLegendBaseId() const;
  int GetPlayerBossBaseId() const;
  void InitDungeonAdsData();
  int GetCurrentAdsNumber(int modeId) const;
  void SetCurrentAdsNumber(int modeId);
  // ---- heroes and missions ----
  // The Essence-priced draw among the heroes not owned; 0 (nothing paid) when none is left.
  int RandomNewHero();
  bool CanGachaHero();
  void AddHero(int heroId);
  void AddHeroPremium(int heroId);
  HeroStatus GetHeroStatus(int heroId) const;
  void SetHeroStatus(int heroId, HeroStatus status);
  void EquipHeroToBattle(int heroId);
  void RemoveHeroFromBattle(int heroId);
  int GetBattleHeroId() const;
  void AddMission(int slotIndex, const MissionPlayer& missionPlayer);
  // A slot without a mission is logged and left alone.
  void UpdateStatusMission(int slotIndex, MissionStatus status);
  void SetStartTimeMission(int slotIndex, std::int64_t value);
  bool CanNotifyMission() const;
  void UpdateMissionNotify();
  bool CanHeroNotify();
  void UpdateHeroNotify();
  // ---- talents ----
  TalentNodeStatus GetTalentNodeStatus(int nodeId) const;
  // Only a node not in the record yet is added, at level 0.
  void AddTalent(int groupIndex, int nodeId);
  // Stops at the node's maximum level; takes no token.
  void UpgradeTalent(int nodeId);
  float GetNodeStatCurrentValue(int nodeId) const;
  void ResetTalentTree();
  std::int64_t GetTalentTokenSpent() const;
  bool CanTalentNotify();
  void UpdateTalentNotify();
  void UpdateGachaNotify();
  // ---- equipment and rune red dots ----
  std::vector<int> GetEqmIdsByType(EqmType type);
  bool CanEquipmentNotify(EqmType type);
  bool CanRuneNotify();

 private:
  void UpdateCurPlayerUnits();
  void ProcessTravelTimelineAction(int currentTimeline);
  bool CanSkillNotify();
  // ======== end of the rules subsystem's rule methods ========

 public:
  // ======== Rule methods of the skill, equipment and rune collections (rules/Skill, rules/Equipment, rules/Rune) ====
  // Receives the ids of a draw's reward list.
  using RewardIdsCallback = std::function<void(const std::vector<int>&)>;
  // ---- skills ----
  // A draw's gain: a new skill arrives at level 0 without fragments, an owned one gains them.
  void AddSkill(int skillId, int fragmentCount);
  // A bought skill's gain: a new skill keeps the fragments; equipped when no skill is.
  void AddSkillPremium(int skillId, int fragmentCount);
  // Spends nothing and checks no cap; the skill popup offers it only below the top level.
  void LevelUpSkill(int skillId);
  // An equipped skill stays where it is; at the cap of the timeline the oldest skills make room.
  void EquipSkill(int skillId);
  void UnEquipSkill(int skillId);
  bool IsSkillActive(int skillId) const;
  // The paid draws; the balance is not checked here. With every skill at the top level nothing is paid or drawn
  // and the callback gets an empty list.
  void GachaSmallSkill(const RewardIdsCallback& callback = {});
  void GachaBigSkill(const RewardIdsCallback& callback = {});
  int GetLevelByIdSkill(int skillId) const;
  bool IsSkillMaxLevel(int id) const;
  bool IsAllSkillMaxLevel() const;
  void UpdateSkillNotify();
  // ---- equipment ----
  // A new item arrives without fragments, marked new; the collection is kept in descending rarity.
  void AddEqm(int eqmId, int numberFragment);
  void LevelUpEqm(int eqmId);
  // The Boss dungeon's reward of the current Boss age; the callback gets the ids in descending rarity.
  void ProcessEquipmentGacha(const RewardIdsCallback& callback = {});
  std::vector<EqmType> GetDesiredEqmTypes() const;
  int GetActiveEqmId(EqmSlotType slot) const;
  // Worn in the given slot or in any other.
  bool CheckEqmEquipped(const EquipmentEngageData& data) const;
  void AssignEquipmentToHero(const EquipmentEngageData& data);
  // Empties every slot holding the item; the slots' entries stay, with 0.
  void RemoveEquipmentFromHero(const EquipmentEngageData& data);
  void UpdateEquipmentNotify();
  // ---- runes ----
  // A new rune arrives without fragments, marked new.
  void AddRune(int id, int number);
  void LevelUpRune(int id);
  // The paid draws at the level of the draws made before; the balance is not checked here.
  void HandleSmallGacha(const RewardIdsCallback& callback = {});
  void HandleBigGacha(const RewardIdsCallback& callback = {});
  // Free draws: no price, no draw count, no tutorial step.
  void HandleCustomGacha(std::int64_t number, const RewardIdsCallback& callback = {});
  void HandleCustomGachaByRarity(std::int64_t number, Rarity rarity, const RewardIdsCallback& callback = {});
  void UpdateRuneNotify();
  // ======== end of the collection rule methods ========

 private:
  engine::OrderedMap<int, std::int64_t> _resources;  // balance per ResourceID value
};
