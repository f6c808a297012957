/*
 * Shows one talent node and spends a token to raise its level. OnSet stores the node's id and
 * ReloadUI draws everything from the player's current data. OnClickUpgrade checks that data again,
 * upgrades, redraws the popup and notifies the talent UI. The node's status drives the whole
 * display: Lock greys the icon, Unlock shows the upgrade button, and Max shows the max image.
 */
#include "popups/Talent/UpgradeTalentNodePopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Extensions/StringExtensions.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Talent/TalentHelper.h"
#include "widgets/Common/ButtonState.h"
#include "widgets/Common/ImageSpriteLoad.h"

engine::Controller* UpgradeTalentNodePopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<UpgradeTalentNodePopup>();
  engine::Transform* t = root.transform();
  AddCloseControls(*popup);
  popup->nodeBg = AddWidget<engine::Image>(t, "NodeBg");
  popup->nodeIcon = AddWidget<engine::Image>(t, "NodeIcon");
  popup->nodeName = AddWidget<engine::Text>(t, "NodeName");
  popup->nodeDescription = AddWidget<engine::Text>(t, "NodeDescription");
  popup->upgradeButton = AddButton(t, "UpgradeButton");
  popup->maxImage = AddWidget<engine::Image>(t, "MaxImage")->gameObject();
  popup->grayMaterial = std::string(TalentHelper::GrayMaterial);
  return popup;
}

void UpgradeTalentNodePopup::OnCreated() {
  upgradeButton->onClick.AddListener([this] { OnClickUpgrade(); });
}

// Data that holds no int keeps the earlier node id, but the popup is still redrawn.
void UpgradeTalentNodePopup::OnSet(const engine::SceneData& data) {
  if (const int* nodeId = data.As<int>()) _nodeId = *nodeId;
  ReloadUI();
}

void UpgradeTalentNodePopup::ReloadUI() {
  UserInfo& user = Player::CurrentUser();
  const TalentDataConfig& talents = DesignTableOf<TalentDataConfig>();
  const TalentNodeStatus status = user.GetTalentNodeStatus(_nodeId);
  const StatType stat = talents.GetStatTypeById(_nodeId);

  // Neither sprite load is waited for, so the texts and button below are set without regard to
  // when the images arrive.
  LoadSpriteInto(nodeIcon, TalentHelper::GetNodeIconKey(_nodeId), {}).Forget();
  nodeIcon->material = status == TalentNodeStatus::Lock ? grayMaterial : std::string();
  LoadSpriteInto(nodeBg, TalentHelper::GetNodeBoxKey(status), {}).Forget();

  const std::string statName = LocalizationUtils::GetStatLocalized(stat);
  // The name's key is built from the stat's enum name in snake case, so renaming an enum value
  // also changes the key that is looked up.
  nodeName->text = LocalizationUtils::GetGeneralLocalized(TextFormat::Format(
      LocalizeKeys::GACHA_TALENT_NODE_NAME, StringExtensions::ToSnakeCase(engine::EnumToString(stat))));
  // A node of one level is a feature switch: on or off, no amount.
  nodeDescription->text = talents.GetNodeMaxLevel(_nodeId) > 1
                              ? TextFormat::Format("+{0}% {1}", user.GetNodeStatCurrentValue(_nodeId) * 100, statName)
                              : statName;

  upgradeButton->gameObject()->SetActive(status == TalentNodeStatus::Unlock);
  // An unlocked node without tokens keeps its button visible but has it styled as not possible.
  ShowButtonPossible(*upgradeButton,
                     status == TalentNodeStatus::Unlock && user.GetResource(ResourceID::TalentToken) > 0);
  maxImage->SetActive(status == TalentNodeStatus::Max);
}

void UpgradeTalentNodePopup::OnClickUpgrade() {
  UserInfo& user = Player::CurrentUser();
  // The status and the tokens are tested again here, because the button shows only what was true
  // at the last ReloadUI.
  if (user.GetTalentNodeStatus(_nodeId) != TalentNodeStatus::Unlock) return;
  if (user.GetResource(ResourceID::TalentToken) <= 0) return;
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  const int before = user.TalentData.at(_nodeId).currentLevel;
  user.UpgradeTalent(_nodeId);
  // The token is taken only if the level really rose: from 2 to 3 costs one, while an upgrade that
  // leaves it at 2 costs nothing.
  if (user.TalentData.at(_nodeId).currentLevel > before) user.AddResource(ResourceID::TalentToken, -1, true);
  // Redrawn after the payment, so the button reflects both the new level and the tokens left; this
  // is also what swaps it for the max image at the last level.
  ReloadUI();
  NotificationCenter::Instance().Post(NT::UpdateTalentUI);
}
