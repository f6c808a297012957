/*
 * Builds the hero page and keeps it in step with the user's battle hero and equipment. Build
 * creates the widgets; Awake then wires the buttons, listens for hero changes and pairs hero ids
 * with figures. ReloadUI redraws the hero part and the slots before it refreshes the equipment and
 * mission red dots. The chosen id is kept in _battleHeroId, which ReloadHeroUI has to set before
 * ReloadUISpineHero compares figures with it.
 */
#include "screens/HomeScene/Tabs/HeroTab.h"

#include <array>
#include <string>
#include <string_view>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "home/Boost/TotalBoostMiniUI.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/HeroDataConfig.h"
#include "widgets/Common/PageTitle.h"

namespace {

// What sets one equipment slot apart from the next: its object name, its place on the hero and the
// kind of equipment it takes.
struct SlotSpec {
  const char* name;
  EqmSlotType slot;
  EqmType type;
};

// Two slots take the type Weapon, so the type alone does not identify a slot; slotType tells main
// and sub weapon apart. The order here is also the order of slotEquipmentViews.
constexpr std::array<SlotSpec, 6> Slots{{
    {"MainWeaponSlot", EqmSlotType::MainWeapon, EqmType::Weapon},
    {"SubWeaponSlot", EqmSlotType::SubWeapon, EqmType::Weapon},
    {"ArmorSlot", EqmSlotType::Armor, EqmType::Armor},
    {"HelmetSlot", EqmSlotType::Helmet, EqmType::Helmet},
    {"NecklaceSlot", EqmSlotType::Necklace, EqmType::Necklace},
    {"RingSlot", EqmSlotType::Ring, EqmType::Ring},
}};

// The background and icon hang under ActiveEqmButton, not under the slot itself, so they appear
// and disappear with that button.
EqmSlotItemView* MakeSlot(engine::Transform* parent, const SlotSpec& spec) {
  auto* view = AddWidget<EqmSlotItemView>(parent, spec.name);
  view->slotType = spec.slot;
  view->eqmType = spec.type;
  engine::Transform* t = view->transform();
  view->noEqmButton = AddButton(t, "NoEqmButton");
  view->activeEqmButton = AddButton(t, "ActiveEqmButton");
  view->eqmBackground = AddWidget<engine::Image>(view->activeEqmButton->transform(), "EqmBackground");
  view->eqmIcon = AddWidget<engine::Image>(view->activeEqmButton->transform(), "EqmIcon");
  return view;
}

// The click sound plays even when there is no scene manager to show the popup.
void Open(std::string_view popup) {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (auto* manager = engine::SceneManager::Instance()) manager->ShowPopup(std::string(popup));
}

}  // namespace

HeroTab* HeroTab::Build(engine::Transform* parent) {
  auto* page = AddWidget<HeroTab>(parent, "HeroTab");
  engine::Transform* t = page->transform();
  page->noHeroButton = AddButton(t, "NoHeroButton");
  page->heroInfoButton = AddButton(t, "HeroInfoButton");
  page->totalBoostButton = AddButton(t, "TotalBoostButton");
  // Despite its name, missionPopup is the button that opens the mission popup, not the popup.
  page->missionPopup = AddButton(t, "MissionButton");
  // The boosts the hero page is about: equipment, with the hero's own in the detail list.
  TotalBoostMiniUI::Build(t, GroupBoostInclude::Equipment);
  page->equipmentParent = AddWidget<engine::RectTransform>(t, "Equipment")->transform();
  for (const SlotSpec& spec : Slots) page->slotEquipmentViews.emplace_back(MakeSlot(page->equipmentParent.Get(), spec));
  // One figure per hero row, in row order: figure i is hero row i.
  page->spineHeroParent = AddWidget<engine::RectTransform>(t, "SpineHero")->transform();
  for (const HeroDataItem& hero : DesignTableOf<HeroDataConfig>().items)
    AddWidget<engine::SkeletonGraphic>(page->spineHeroParent.Get(), "Hero" + std::to_string(hero.unitId));
  return page;
}

void HeroTab::Awake() {
  // Both buttons lead to the same popup. ReloadHeroUI shows one or the other, depending on whether
  // a battle hero is set.
  noHeroButton->onClick.AddListener([this] { OpenHeroInfoPopup(); }, this);
  heroInfoButton->onClick.AddListener([this] { OpenHeroInfoPopup(); }, this);
  totalBoostButton->onClick.AddListener([this] { OpenTotalBoostPopup(); }, this);
  missionPopup->onClick.AddListener([this] { OpenMissionPopup(); }, this);
  NotificationCenter::Instance().Add(NT::UpdateHeroUI, this, &HeroTab::ReloadUI);
  _spineHeroList.clear();
  // Figures are collected in child order, which Build made the table order. A child without a
  // SkeletonGraphic is skipped, and a figure missing from the middle would shift the pairs after
  // it.
  for (engine::Transform* child : spineHeroParent->Children())
    if (auto* graphic = child->gameObject()->GetComponent<engine::SkeletonGraphic>())
      _spineHeroList.emplace_back(graphic);
  _spineHeroUI.clear();
  const auto& heroes = DesignTableOf<HeroDataConfig>().items;
  // Pairs row i with figure i and stops at the shorter list. With rows for ids 11 and 12, figure 0
  // is stored under 11 and figure 1 under 12; a row without a figure gets no entry.
  for (std::size_t i = 0; i < heroes.size() && i < _spineHeroList.size(); ++i)
    _spineHeroUI.Set(heroes[i].unitId, _spineHeroList[i]);
}

// Takes the same subject, object and method as the Add in Awake, so that this registration is the
// one withdrawn.
void HeroTab::OnDestroy() { NotificationCenter::Instance().Remove(NT::UpdateHeroUI, this, &HeroTab::ReloadUI); }

void HeroTab::ReloadUI() {
  PostPageTitle(LocalizeKeys::GACHA_HERO_TAB);
  ReloadHeroUI();
  ReloadEqmUI();
  UserInfo& user = Player::CurrentUser();
  user.UpdateEquipmentNotify();
  user.UpdateMissionNotify();
}

void HeroTab::ReloadHeroUI() {
  _battleHeroId = Player::CurrentUser().GetBattleHeroId();
  // Id 0 means that no battle hero is set. Then NoHeroButton is shown, the info button and the
  // whole figure group are hidden, and the figures keep their own states unseen.
  const bool hasHero = _battleHeroId != 0;
  noHeroButton->gameObject()->SetActive(!hasHero);
  heroInfoButton->gameObject()->SetActive(hasHero);
  spineHeroParent->gameObject()->SetActive(hasHero);
  if (hasHero) ReloadUISpineHero();
}

void HeroTab::ReloadUISpineHero() {
  for (const auto& [heroId, graphic] : _spineHeroUI) {
    if (!graphic) continue;
    // Leaves just the battle hero's figure active. An id that has no figure in the map hides them
    // all.
    graphic->gameObject()->SetActive(heroId == _battleHeroId);
    if (heroId != _battleHeroId) continue;
    // The figure may have been left in the middle of an animation or at another speed, so it
    // restarts from its setup pose at normal speed.
    graphic->skeleton().SetToSetupPose();
    graphic->timeScale = 1;
  }
}

void HeroTab::ReloadEqmUI() {
  // Each slot's update is started and not awaited, so ReloadEqmUI can return before the slots have
  // finished.
  for (const auto& slot : slotEquipmentViews)
    if (slot) slot->SetSlotUI().Forget();
}

void HeroTab::OpenHeroInfoPopup() { Open(SceneName::HeroInfoPopup); }

void HeroTab::OpenTotalBoostPopup() { Open(SceneName::EquipmentTotalBoostPopup); }

void HeroTab::OpenMissionPopup() { Open(SceneName::MissionPopup); }

engine::SkeletonGraphic* HeroTab::HeroGraphic(int heroId) const {
  // Find gives a pointer to the stored handle, or null for an unknown id, so the lookup adds no
  // entry to the map.
  const auto* graphic = _spineHeroUI.Find(heroId);
  return graphic ? graphic->Get() : nullptr;
}
