/*
 * Ties each popup's scene name to the static Build function that assembles it, in one flat list
 * handed to the scene manager. Nothing is built here, since the functions are passed and not
 * called. A Build receives the root object, adds the popup's controller to it, creates the widgets
 * and returns the controller. Other code can then open a popup by name alone, as the rune reward
 * popup does with its offers, without including the header of the popup it opens.
 */
#include "popups/PopupsScreens.h"

#include <string>

#include "core/Utilities/Constants/SceneName.h"
#include "engine/scenes/SceneManager.h"
#include "popups/Equipment/EquipEngagementPopup.h"
#include "popups/Equipment/InventoryPopup.h"
#include "popups/FlashSale/FlashSalePremiumPopup.h"
#include "popups/FlashSale/FlashSaleTimelinePopup.h"
#include "popups/FlashSale/RuneFlashSaleOnePopup.h"
#include "popups/FlashSale/RuneFlashSaleRunePopup.h"
#include "popups/Hero/HeroEngagementPopup.h"
#include "popups/Hero/HeroInfoPopup.h"
#include "popups/Hero/HeroRewardPopup.h"
#include "popups/LuckyWheel/LuckySpinCollectPopup.h"
#include "popups/LuckyWheel/LuckyWheelPopup.h"
#include "popups/Mission/MissionAvailablePopup.h"
#include "popups/Mission/MissionPopup.h"
#include "popups/Mission/MissionStartedPopup.h"
#include "popups/Notice/InternetRequiredPopup.h"
#include "popups/Notice/RateUsPopup.h"
#include "popups/Notice/RemoveAdsPackPopup.h"
#include "popups/Reward/CollectPopup.h"
#include "popups/Reward/EquipmentRewardPopup.h"
#include "popups/Reward/RuneRewardPopup.h"
#include "popups/Reward/SkillRewardPopup.h"
#include "popups/Rune/EqmGachaRatePopup.h"
#include "popups/Rune/RuneInfoPopup.h"
#include "popups/Settings/ConfirmPopup.h"
#include "popups/Settings/ConnectAccountPopup.h"
#include "popups/Settings/GiftCodePopup.h"
#include "popups/Settings/LanguagePopup.h"
#include "popups/Settings/SettingPopup.h"
#include "popups/SevenDayLogin/SevenDayLoginPopup.h"
#include "popups/Skill/SkillInfoPopup.h"
#include "popups/Stat/CompareStatPopup.h"
#include "popups/Stat/EquipmentTotalBoostPopup.h"
#include "popups/Stat/TotalBoostDetailPopup.h"
#include "popups/Talent/ResetTalentPopup.h"
#include "popups/Talent/TalentToltalBoostPopup.h"
#include "popups/Talent/UpgradeTalentNodePopup.h"
#include "popups/Timeline/MonsterStateInfoPopup.h"
#include "popups/Timeline/SkipTimelinePopup.h"
#include "popups/Timeline/TravelTimelinePopup.h"

// A new popup needs its header among the includes and a line here that pairs its SceneName
// constant with its Build. Openers must use the same constant. The compiler cannot tell when a
// name is paired with the wrong class, because the Build functions are interchangeable as
// arguments. No line uses the result of another.
void RegisterPopupsScreens(engine::SceneManager& scenes) {
  // The conversion to std::string is written out because a string_view, unlike a character
  // pointer, does not turn into a std::string implicitly.
  scenes.Register(std::string(SceneName::SkipTimelinePopup), SkipTimelinePopup::Build);
  scenes.Register(std::string(SceneName::TravelTimelinePopup), TravelTimelinePopup::Build);
  // None of the includes is named after StateInfoPopup; its declaration arrives through one of the
  // other headers, so dropping an include that looks unrelated can break this line.
  scenes.Register(std::string(SceneName::StateInfoPopup), StateInfoPopup::Build);
  scenes.Register(std::string(SceneName::MonsterStateInfoPopup), MonsterStateInfoPopup::Build);
  scenes.Register(std::string(SceneName::SkillRewardPopup), SkillRewardPopup::Build);
  scenes.Register(std::string(SceneName::RuneRewardPopup), RuneRewardPopup::Build);
  scenes.Register(std::string(SceneName::EquipmentRewardPopup), EquipmentRewardPopup::Build);
  scenes.Register(std::string(SceneName::CollectPopup), CollectPopup::Build);
  scenes.Register(std::string(SceneName::RuneInfoPopup), RuneInfoPopup::Build);
  scenes.Register(std::string(SceneName::EqmGachaRatePopup), EqmGachaRatePopup::Build);
  scenes.Register(std::string(SceneName::RuneFlashSaleOnePopup), RuneFlashSaleOnePopup::Build);
  // The Two and Three offers have no include of their own name either, though each has its own
  // Build.
  scenes.Register(std::string(SceneName::RuneFlashSaleTwoPopup), RuneFlashSaleTwoPopup::Build);
  scenes.Register(std::string(SceneName::RuneFlashSaleThreePopup), RuneFlashSaleThreePopup::Build);
  // The gold and purple offers share one Build template, and the type argument decides which class
  // is created. Exchanging the two arguments would still compile, but each name would then open
  // the other offer.
  scenes.Register(std::string(SceneName::RuneFlashSaleGoldPopup),
                  RuneFlashSaleRunePopup::Build<RuneFlashSaleGoldPopup>);
  scenes.Register(std::string(SceneName::RuneFlashSalePurplePopup),
                  RuneFlashSaleRunePopup::Build<RuneFlashSalePurplePopup>);
  scenes.Register(std::string(SceneName::FlashSalePremiumPopup), FlashSalePremiumPopup::Build);
  scenes.Register(std::string(SceneName::FlashSaleTimelinePopup), FlashSaleTimelinePopup::Build);
  scenes.Register(std::string(SceneName::InternetRequiredPopup), InternetRequiredPopup::Build);
  scenes.Register(std::string(SceneName::RateUsPopup), RateUsPopup::Build);
  // This constant lacks the Popup ending that its neighbours have, so a search for the class name
  // will not lead to the places that open it by name.
  scenes.Register(std::string(SceneName::RemoveAdsPack), RemoveAdsPackPopup::Build);
  scenes.Register(std::string(SceneName::HeroInfoPopup), HeroInfoPopup::Build);
  scenes.Register(std::string(SceneName::HeroEngagementPopup), HeroEngagementPopup::Build);
  scenes.Register(std::string(SceneName::HeroRewardPopup), HeroRewardPopup::Build);
  scenes.Register(std::string(SceneName::SkillInfoPopup), SkillInfoPopup::Build);
  scenes.Register(std::string(SceneName::UpgradeTalentNodePopup), UpgradeTalentNodePopup::Build);
  scenes.Register(std::string(SceneName::ResetTalentPopup), ResetTalentPopup::Build);
  // Class and constant are spelled differently here; renaming one does not carry over to the
  // other.
  scenes.Register(std::string(SceneName::TalentTotalBoostPopup), TalentToltalBoostPopup::Build);
  scenes.Register(std::string(SceneName::InventoryPopup), InventoryPopup::Build);
  scenes.Register(std::string(SceneName::EquipEngagementPopup), EquipEngagementPopup::Build);
  scenes.Register(std::string(SceneName::SettingPopup), SettingPopup::Build);
  scenes.Register(std::string(SceneName::LanguagePopup), LanguagePopup::Build);
  scenes.Register(std::string(SceneName::ConnectAccountPopup), ConnectAccountPopup::Build);
  scenes.Register(std::string(SceneName::ConfirmPopup), ConfirmPopup::Build);
  scenes.Register(std::string(SceneName::GiftCodePopup), GiftCodePopup::Build);
  scenes.Register(std::string(SceneName::LuckyWheelPopup), LuckyWheelPopup::Build);
  // The constant says Wheel and the class says Spin, yet both belong to this one popup.
  scenes.Register(std::string(SceneName::LuckyWheelCollectPopup), LuckySpinCollectPopup::Build);
  scenes.Register(std::string(SceneName::SevenDayLoginPopup), SevenDayLoginPopup::Build);
  scenes.Register(std::string(SceneName::MissionPopup), MissionPopup::Build);
  scenes.Register(std::string(SceneName::MissionAvailablePopup), MissionAvailablePopup::Build);
  scenes.Register(std::string(SceneName::MissionStartedPopup), MissionStartedPopup::Build);
  scenes.Register(std::string(SceneName::CompareStatPopup), CompareStatPopup::Build);
  scenes.Register(std::string(SceneName::EquipmentTotalBoostPopup), EquipmentTotalBoostPopup::Build);
  scenes.Register(std::string(SceneName::TotalBoostDetailPopup), TotalBoostDetailPopup::Build);
}
