/*
 * Runs the skill page: it loads the level rows, fills the equipped slots and the skill cards from
 * the player's data, and makes the paid draws. The page creates no slots or cards here; it fills
 * the ones GetRef has collected, so GetRef has to run before a reload can show any. ReloadUI is a
 * task that waits for the rows first, because slots and cards both receive them through Rows. A
 * draw ends in a popup callback that starts another reload.
 */
#include "home/Skill/SkillTab.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/EnumNames.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Skill/SkillHelper.h"

// Runs at the start of each reload and asks for every type again, one after the other. TryAdd
// leaves a type that already has rows alone, so repeated runs add no duplicates.
engine::Task<void> SkillTab::InitSkillItemsConfig() {
  auto token = GetCancellationTokenOnDestroy();
  for (const auto& [type, name] : engine::EnumNames<SkillType>::values) {
    auto rows = co_await ConfigDataManager::Instance()->GetSkillDataConfigItems(type, token);
    _skillConfigItemsDictionary.TryAdd(type, rows);
  }
}

// Clears both lists first, so a second call does not list a view twice. The order found here
// decides the places: slot i shows the player's active skill i.
void SkillTab::GetRef() {
  activeSkillItems.clear();
  for (ActiveSkillItemView* slot : activeSkillParent->gameObject()->GetComponentsInChildren<ActiveSkillItemView>(true))
    activeSkillItems.emplace_back(slot);
  skillItems.clear();
  for (SkillItemView* card : skillParent->gameObject()->GetComponentsInChildren<SkillItemView>(true))
    skillItems.emplace_back(card);
}

void SkillTab::Awake() {
  smallGachaButton->onClick.AddListener([this] { OnClickSmallGacha(); }, this);
  bigGachaButton->onClick.AddListener([this] { OnClickBigGacha(); }, this);
}

void SkillTab::OnEnable() { NotificationCenter::Instance().Add(NT::UpdateGachaUI, this, &SkillTab::OnUpdateGachaUI); }

void SkillTab::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateGachaUI, this, &SkillTab::OnUpdateGachaUI);
}

// A skill id is also the value of its SkillType, hence the cast. A type with no stored rows gives
// null.
ConfigDataManager::Table<SkillRows> SkillTab::Rows(int skillId) const {
  const auto* rows = _skillConfigItemsDictionary.Find(static_cast<SkillType>(skillId));
  return rows ? *rows : nullptr;
}

engine::Task<void> SkillTab::ReloadUI() {
  // Nothing is drawn until the rows are in; drawing sooner on the first load would hand null rows
  // to the slots and cards. The player's data is read after the wait, so changes made meanwhile
  // are shown.
  co_await InitSkillItemsConfig();
  auto& hub = NotificationCenter::Instance();
  hub.Post(NT::UpdateTitleUI, Hashtable{{HashTableData::TitleText,
                                         LocalizationUtils::GetGeneralLocalized(LocalizeKeys::GACHA_SKILL_TAB)}});
  UserInfo& user = Player::CurrentUser();
  noSkillNotify->SetActive(user.UnlockSkills.empty());

  // Slots beyond the player's active skills are emptied: with 5 slots and 3 active skills, slots 0
  // to 2 are filled and slots 3 and 4 get EmptySlot.
  for (std::size_t i = 0; i < activeSkillItems.size(); ++i) {
    ActiveSkillItemView* slot = activeSkillItems[i].Get();
    if (!slot) continue;
    if (i < user.activeSkills.size())
      slot->SetData(user.activeSkills[i], Rows(user.activeSkills[i]));
    else
      slot->SetData(ActiveSkillItemView::EmptySlot, nullptr);
  }

  // Declared outside the loop because the hiding loop goes on from where the filling stopped: with
  // 10 cards and 7 skills, cards 7 to 9 are hidden.
  std::size_t i = 0;
  for (const auto& [skillId, skill] : user.UnlockSkills) {
    // Filling ends when the cards run out, which keeps the index within skillItems.
    if (i >= skillItems.size()) break;
    if (SkillItemView* card = skillItems[i++].Get()) {
      card->gameObject()->SetActive(true);
      card->SetData(skillId, skill, Rows(skillId));
    }
  }
  for (; i < skillItems.size(); ++i)
    if (SkillItemView* card = skillItems[i].Get()) card->gameObject()->SetActive(false);

  // Once every skill is at its highest level both draw buttons are hidden, whatever the balance.
  const bool canDraw = !user.IsAllSkillMaxLevel();
  smallGachaButton->gameObject()->SetActive(canDraw);
  bigGachaButton->gameObject()->SetActive(canDraw);
  DrawGachaButton(*smallGachaButton, *smallGachaText, SkillHelper::GetCostGachaSmallSkill(),
                  LocalizeKeys::GACHA_SUMMON_SKILL_1);
  DrawGachaButton(*bigGachaButton, *bigGachaText, SkillHelper::GetCostGachaBigSkill(),
                  LocalizeKeys::GACHA_SUMMON_SKILL_10);
  hub.PostBadge(BadgeType::Skill, 0);
}

void SkillTab::DrawGachaButton(engine::Button& button, engine::Text& text, const ResourceData& price,
                               std::string_view textKey) {
  // The balance is read when the button is drawn, so the colour and the interactable state hold
  // until the next reload.
  const bool affordable = Player::CurrentUser().EnoughCost(price);
  button.interactable = affordable;
  if (engine::Image* image = button.image())
    image->sprite =
        IconHelper::GetButtonSprite(std::string(affordable ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON));
  text.text = LocalizationUtils::GetGeneralLocalized(textKey);
}

void SkillTab::OnClickSmallGacha() { Draw(SkillHelper::GetCostGachaSmallSkill(), &UserInfo::GachaSmallSkill, true); }

void SkillTab::OnClickBigGacha() { Draw(SkillHelper::GetCostGachaBigSkill(), &UserInfo::GachaBigSkill, false); }

// The draws pay without looking at the balance, and a page drawn before the balance fell still shows its button:
// the tap tests the price again. The single draw's page redraws when its reveal closes, the ten-fold one's as soon
// as its reveal is up.
void SkillTab::Draw(const ResourceData& price, GachaFunction gacha, bool reloadWhenClosed) {
  UserInfo& user = Player::CurrentUser();
  // Ends without a toast or a change of tab, unlike the rune page's draws.
  if (!user.EnoughCost(price)) return;
  // The reveal can outlast the page, so the callbacks test this handle before they reload.
  engine::Handle<SkillTab> self(this);
  (user.*gacha)([self, reloadWhenClosed](const std::vector<int>& ids) {
    // The popup takes plain callbacks, which cannot await, so the reload task is started and left
    // to finish by itself.
    auto reload = [self] {
      if (self) self->ReloadUI().Forget();
    };
    // The first callback runs when the reveal is up, the second when it closes. Just one of them
    // is the reload and the other is an empty function, so each draw starts one reload: with
    // reloadWhenClosed true it sits in the second place.
    engine::SceneManager::Instance()->ShowPopup(std::string(SceneName::SkillRewardPopup), ids,
                                                reloadWhenClosed ? std::function<void()>() : reload,
                                                reloadWhenClosed ? reload : std::function<void()>());
  });
}
