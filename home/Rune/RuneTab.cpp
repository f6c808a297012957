/*
 * Builds the rune page, shows the player's runes in reusable cells and runs the paid draws.
 * ReloadUI redraws the whole page from Player::CurrentUser(); it answers UpdateGachaUI while the
 * page is enabled and runs again after a reveal closes. The cells stay in runeSlots between
 * reloads, so a reload hides them all and fills them again from the front. A draw goes from the
 * price test in the click handler through Draw to a UserInfo method, whose callback opens the
 * reward popup with the drawn ids.
 */
#include "home/Rune/RuneTab.h"

#include <limits>
#include <string>

#include "core/Data/Player.h"
#include "core/Scenes/PopupManager.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Rune/RuneHelper.h"
#include "services/Tracking/FirebaseManager.h"
#include "widgets/Common/PageTitle.h"

namespace {

// Does not look at the balance: the click handlers test it at the tap. The button's image is used
// untested, so a button passed here must have one.
void DrawButton(engine::Button& button, engine::Text& text, std::string_view textKey, const ResourceData& price) {
  button.interactable = true;
  button.image()->sprite = IconHelper::GetButtonSprite(std::string(ButtonName::YELLOW_BUTTON));
  text.text = LocalizationUtils::GetGeneralLocalized(textKey, 1, price.value);
}

}  // namespace

RuneTab* RuneTab::Create(engine::Transform* parent) {
  // Inactive before its component comes: the page wires its buttons when first shown, once they exist.
  engine::GameObject* object = engine::GameObject::Create("RuneTab", parent);
  object->SetActive(false);
  object->AddComponent<engine::RectTransform>();
  auto* page = object->AddComponent<RuneTab>();
  engine::Transform* t = page->transform();
  page->runeSlotTemplate = RuneSlot::Template();
  // GetSlot puts new cells under this transform.
  page->scrollContainer = AddWidget<engine::RectTransform>(t, "Runes")->transform();
  page->smallGachaButton = AddButton(t, "SmallGachaButton");
  page->smallGachaText = AddWidget<engine::Text>(page->smallGachaButton->transform(), "SmallGachaText");
  page->bigGachaButton = AddButton(t, "BigGachaButton");
  page->bigGachaText = AddWidget<engine::Text>(page->bigGachaButton->transform(), "BigGachaText");
  engine::Transform* level = AddWidget<engine::RectTransform>(t, "RuneLevel")->transform();
  page->runeLevelFill = AddWidget<engine::Image>(level, "RuneLevelFill");
  page->runeLevelProgress = AddWidget<engine::Text>(level, "RuneLevelProgress");
  page->runeLevelText = AddWidget<engine::Text>(level, "RuneLevelText");
  page->runeRateButton = AddButton(t, "RuneRateButton");
  page->totalBoostButton = AddButton(t, "TotalBoostButton");
  page->noRuneNotify = engine::GameObject::Create("NoRuneNotify", t);
  return page;
}

void RuneTab::Awake() {
  smallGachaButton->onClick.AddListener([this] { SmallGachaClick(); }, this);
  bigGachaButton->onClick.AddListener([this] { BigGachaClick(); }, this);
  totalBoostButton->onClick.AddListener([this] { TotalBoostClick(); }, this);
  runeRateButton->onClick.AddListener([this] { GachaRateClick(); }, this);
}

// Add here and Remove in OnDisable must name the same topic, object and method, or the entry added
// would not be the one taken off.
void RuneTab::OnEnable() { NotificationCenter::Instance().Add(NT::UpdateGachaUI, this, &RuneTab::ReloadUI); }

void RuneTab::OnDisable() { NotificationCenter::Instance().Remove(NT::UpdateGachaUI, this, &RuneTab::ReloadUI); }

RuneSlot* RuneTab::GetSlot(std::size_t index) {
  // Makes cells until index exists: with 3 cells, index 5 adds three more. Existing entries are
  // never made again, so a cell that has been destroyed comes back as null and the caller has to
  // test for it.
  while (runeSlots.size() <= index) {
    engine::GameObject* cell = runeSlotTemplate->Instantiate(scrollContainer.Get());
    runeSlots.emplace_back(cell->GetComponent<RuneSlot>());
  }
  return runeSlots[index].Get();
}

void RuneTab::ReloadUI() {
  PostPageTitle(LocalizeKeys::GACHA_RUNE_TAB);
  // The player may own fewer runes than there are cells. SetData turns on the cells it fills, so
  // with 12 cells and 9 runes the last 3 stay hidden instead of showing old runes.
  for (const auto& cell : runeSlots)
    if (cell) cell->gameObject()->SetActive(false);
  // Taken by reference, so the sorted map below replaces the player's own map and not a copy of
  // it.
  UserInfo& user = Player::CurrentUser();
  // The saved map keeps the order the page shows.
  user.CurrentRunes = RuneHelper::SortByRarityDescending(user.CurrentRunes);
  noRuneNotify->SetActive(user.CurrentRunes.empty());
  // Counts runes, not cells drawn: a cell that is gone still uses up its index, and the runes
  // after it keep their places.
  std::size_t index = 0;
  for (const auto& [runeId, rune] : user.CurrentRunes)
    if (RuneSlot* cell = GetSlot(index++)) cell->SetData(runeId, rune);
  DrawButton(*smallGachaButton, *smallGachaText, LocalizeKeys::GACHA_SUMMON_1, RuneHelper::GetCostSmallGacha());
  DrawButton(*bigGachaButton, *bigGachaText, LocalizeKeys::GACHA_SUMMON_10, RuneHelper::GetCostBigGacha());
  ReloadDrawLevel();
}

// Shows progress within the current draw level, not the total. If level 2 began at 30 draws and
// level 3 at 80, then 45 draws would give a gap of 50, a progress of 15, a fill of 0.3 and the
// text 15/50.
void RuneTab::ReloadDrawLevel() {
  const int draws = Player::CurrentUser().numberGachaRune;
  const int level = RuneHelper::GetLevelGacha(draws);
  const int from = RuneHelper::GetRequiredGachaToLevel(level);
  const int to = RuneHelper::GetRequiredGachaToLevel(level + 1);
  // Widened to 64 bits before subtracting, so neither difference can overflow int, even with the
  // largest int on one side.
  const std::int64_t gap = static_cast<std::int64_t>(to) - from;
  const std::int64_t progress = static_cast<std::int64_t>(draws) - from;
  // A gap of zero or less shows a full bar, which also keeps the division from having a zero
  // divisor.
  runeLevelFill->SetFillAmount(gap > 0 ? static_cast<float>(progress) / static_cast<float>(gap) : 1.0f);
  // Past the last level the requirement is the largest int. (A level gap above 100 is not taken for it: the shipped
  // fourth level spans 150 draws.)
  runeLevelProgress->text = to == std::numeric_limits<int>::max()
                                ? LocalizationUtils::GetGeneralLocalized(LocalizeKeys::MAX_LEVEL)
                                : TextFormat::Format("{0}/{1}", progress, gap);
  runeLevelText->text = TextFormat::Format("{0}", level);
}

void RuneTab::ShowNotEnoughGem() {
  ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized(LocalizeKeys::NOT_ENOUGHT_GEM),
                                 ToastVisualType::Text, nullptr);
}

// The price has to be tested before Draw, which reports the spend and calls the gacha method
// without looking at the balance.
void RuneTab::SmallGachaClick() {
  const ResourceData price = RuneHelper::GetCostSmallGacha();
  if (!Player::CurrentUser().EnoughCost(price)) {
    NotificationCenter::Instance().Post(NT::ChangeToShopTab);
    ShowNotEnoughGem();
    return;
  }
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  Draw(price, "gacha_x1", &UserInfo::HandleSmallGacha);
}

void RuneTab::BigGachaClick() {
  // Plays before the price test, unlike in the single draw, so a refused ten-fold tap is heard
  // too.
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  const ResourceData price = RuneHelper::GetCostBigGacha();
  if (!Player::CurrentUser().EnoughCost(price)) {
    ShowNotEnoughGem();
    NotificationCenter::Instance().Post(NT::ChangeToShopTab);
    return;
  }
  Draw(price, "gacha_x10", &UserInfo::HandleBigGacha);
}

// Shared by both draws: gacha picks the UserInfo method to run, and sourceId tells the two apart
// in tracking.
void RuneTab::Draw(const ResourceData& price, const char* sourceId, GachaFunction gacha) {
  UserInfo& user = Player::CurrentUser();
  // Reported ahead of the draw, so the gem balance sent with it is the one read before the gacha
  // method runs.
  FirebaseManager::Instance()->TrackSpendResourceEvent("Resource", "Gem", "Gem", "Gacha", sourceId, price.value,
                                                       user.GetResource(ResourceID::Gem));
  // Both callbacks below hold this handle instead of this, because the page may be destroyed
  // before the reveal is closed.
  engine::Handle<RuneTab> self(this);
  (user.*gacha)([self](const std::vector<int>& ids) {
    engine::SceneManager::Instance()->ShowPopup(std::string(SceneName::RuneRewardPopup), ids, {}, [self] {
      if (self) self->ReloadUI();
      // Stands outside the test of self, so the stat change is announced even when the page is
      // gone by then.
      NotificationCenter::Instance().Post(NT::ChangeStat);
    });
  });
}

void RuneTab::TotalBoostClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  PopupManager::Instance()->ShowRuneTotalBoostPopup(nullptr, nullptr);
}

void RuneTab::GachaRateClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  PopupManager::Instance()->ShowRuneGachaRatePopup(nullptr, nullptr);
}
