/*
 * Shows one skill and carries out its upgrade, equip and unequip buttons. OnSet keeps the
 * SkillInfoData passed on opening, and ReloadUI fills the widgets from it and from the player's
 * current data. Each button handler changes the player's data first, then calls ReloadUI, and
 * posts NT::UpdateGachaUI last, so listeners read the finished change.
 */
#include "popups/Skill/SkillInfoPopup.h"

#include <exception>

#include "core/Data/Player.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Extensions/GameExtensions.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "rules/Skill/SkillDataUIFactory.h"
#include "rules/Skill/SkillHelper.h"

engine::Controller* SkillInfoPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<SkillInfoPopup>();
  engine::Transform* t = root.transform();
  AddCloseControls(*popup);
  popup->skillItemView = SkillItemView::Build(*engine::GameObject::Create("Card", t), false);
  popup->skillName = AddWidget<engine::Text>(t, "SkillName");
  popup->description = AddWidget<engine::Text>(t, "Description");
  popup->skillStatInfo = AddWidget<engine::Text>(t, "SkillStatInfo");
  popup->upgradeButton = AddButton(t, "UpgradeButton");
  popup->equipButton = AddButton(t, "EquipButton");
  popup->unEquipButton = AddButton(t, "UnEquipButton");
  return popup;
}

void SkillInfoPopup::OnCreated() {
  upgradeButton->onClick.AddListener([this] { OnClickUpgrade(); });
  equipButton->onClick.AddListener([this] { OnClickEquipSkill(); });
  unEquipButton->onClick.AddListener([this] { OnClickUnEquipSkill(); });
}

void SkillInfoPopup::OnSet(const engine::SceneData& data) {
  if (const SkillInfoData* info = data.As<SkillInfoData>()) _skillInfoData = *info;
  ReloadUI();
}

std::string SkillInfoPopup::GetSkillDescription(const SkillInfoData& data, int skillLevel) {
  // The rows are dereferenced below, so a missing set has to leave here.
  if (!data.configItems) return {};
  try {
    return SkillDataUIFactory::GetSkillDataUI(static_cast<SkillType>(data.skillId), skillLevel, *data.configItems)
        .description;
  } catch (const std::exception& e) {
    // A failed lookup is logged and turns into an empty stat line, so ReloadUI can carry on with
    // its remaining steps.
    engine::Debug::LogException(e);
    return {};
  }
}

void SkillInfoPopup::ReloadUI() {
  UserInfo& user = Player::CurrentUser();
  const int skillId = _skillInfoData.skillId;
  // The pointer leads into the player's own data: it is read for the card and the level, and the
  // isNew flag is cleared through it at the end. When the test below fails, the widgets keep what
  // they showed before.
  SkillData* skill = user.UnlockSkills.Find(skillId);
  // The skill page offers owned skills of the eight types only.
  if (!skill || !engine::EnumIsDefined(static_cast<SkillType>(skillId))) return;
  // At the top level the button disappears. Below it the button stays visible, but is grey and not
  // interactable until the skill can be upgraded.
  upgradeButton->gameObject()->SetActive(!user.IsSkillMaxLevel(skillId));
  const bool canUpgrade = SkillHelper::CanUpgradeSkill(skillId);
  upgradeButton->interactable = canUpgrade;
  upgradeButton->image()->sprite =
      IconHelper::GetButtonSprite(std::string(canUpgrade ? ButtonName::YELLOW_BUTTON : ButtonName::GREY_BUTTON));
  const bool active = user.IsSkillActive(skillId);
  // Exactly one of the two buttons is visible, depending on whether the skill is in the active
  // set.
  equipButton->gameObject()->SetActive(!active);
  unEquipButton->gameObject()->SetActive(active);

  skillItemView->SetData(skillId, *skill, _skillInfoData.configItems);
  // The lower-case form of the type's name completes the localization keys of both the title and
  // the description.
  const std::string name = GameExtensions::ToLowercaseFormat(static_cast<SkillType>(skillId));
  skillName->text = LocalizationUtils::GetGeneralLocalized(TextFormat::Format(LocalizeKeys::GACHA_SKILL_NAME, name));
  description->text =
      LocalizationUtils::GetGeneralLocalized(TextFormat::Format(LocalizeKeys::GACHA_SKILL_DESCRIPTION, name));
  // Uses the level held in the player's data at this moment, so the reload after an upgrade shows
  // the new level's numbers.
  skillStatInfo->text = GetSkillDescription(_skillInfoData, skill->level);
  // The first look at a new skill clears its tag. Later reloads find the flag already false and
  // post nothing.
  if (skill->isNew) {
    skill->isNew = false;
    NotificationCenter::Instance().Post(NT::UpdateNewTag);
  }
}

void SkillInfoPopup::OnClickUpgrade() {
  const int skillId = _skillInfoData.skillId;
  UserInfo& user = Player::CurrentUser();
  // Tested before the sound, so a refused tap is silent and changes nothing.
  if (!SkillHelper::CanUpgradeSkill(skillId) || user.IsSkillMaxLevel(skillId)) return;
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  user.LevelUpSkill(skillId);
  ReloadUI();
  NotificationCenter::Instance().Post(NT::UpdateGachaUI);
}

void SkillInfoPopup::OnClickEquipSkill() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  // No result is looked at here; ReloadUI asks IsSkillActive afresh, so the buttons follow what
  // the player's data says after the call.
  Player::CurrentUser().EquipSkill(_skillInfoData.skillId);
  ReloadUI();
  NotificationCenter::Instance().Post(NT::UpdateGachaUI);
}

void SkillInfoPopup::OnClickUnEquipSkill() {
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  Player::CurrentUser().UnEquipSkill(_skillInfoData.skillId);
  ReloadUI();
  NotificationCenter::Instance().Post(NT::UpdateGachaUI);
}
