/*
 * Builds an equipment card and fills it in one of two modes. SetInfoData shows an inventory item
 * with its level, fragment progress and equipped mark, and keeps the slot and id that a tap hands
 * to the engagement popup. SetRewardData shows a reward, with tapping, progress and equipped mark
 * switched off. Both await the pictures first, so the other widgets change only once those have
 * loaded.
 */
#include "home/Equipment/EqmInfoItemView.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Equipment/EqmHelper.h"
#include "widgets/Rows/FragmentProgress.h"

void EqmInfoItemView::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Image>();
  // Added before its button and child widgets, so the view's handles stay empty until the lines
  // below fill them.
  auto* view = root.AddComponent<EqmInfoItemView>();
  view->buttonClick = root.AddComponent<engine::Button>();
  engine::Transform* t = root.transform();
  view->eqmBg = AddWidget<engine::Image>(t, "EqmBg");
  view->eqmIcon = AddWidget<engine::Image>(t, "EqmIcon");
  view->eqmStatusIcon = AddWidget<engine::Image>(t, "EqmStatusIcon");
  view->levelText = AddWidget<engine::Text>(t, "LevelText");
  // A bare rectangle serves as a container, so the fill and the fragment count are shown or hidden
  // together.
  view->progressObject = AddWidget<engine::RectTransform>(t, "Progress")->gameObject();
  view->fillAmountLevel = AddWidget<engine::Image>(view->progressObject->transform(), "Fill");
  view->numberFragment = AddWidget<engine::Text>(view->progressObject->transform(), "NumberFragment");
  view->upgradeNotify = AddWidget<engine::RectTransform>(t, "UpgradeNotify")->gameObject();
  view->newTagObj = AddWidget<engine::RectTransform>(t, "NewTag")->gameObject();
}

std::shared_ptr<const engine::ObjectTemplate> EqmInfoItemView::Template() {
  // Made on the first call and shared by later ones.
  static const auto card = std::make_shared<engine::ObjectTemplate>(PoolKey, &EqmInfoItemView::Build);
  return card;
}

void EqmInfoItemView::RegisterPoolTemplate() {
  auto& content = engine::ContentLoader::Current();
  // The check lets this be called repeatedly while registering the key just once.
  if (!content.HasTemplate(PoolKey)) content.RegisterTemplate(PoolKey, &EqmInfoItemView::Build);
}

void EqmInfoItemView::Awake() {
  if (buttonClick) buttonClick->onClick.AddListener([this] { OnClickEqmEngagementPopup(); }, this);
}

void EqmInfoItemView::OnClickEqmEngagementPopup() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (auto* manager = engine::SceneManager::Instance())
    manager->ShowPopup(std::string(SceneName::EquipEngagementPopup), EquipmentEngageData{_eqmSlotType, _eqmId});
}

engine::Task<void> EqmInfoItemView::SetPictures(int eqmId) {
  // Both loads get this token, so destroying the card can cancel them before a sprite is assigned.
  auto token = GetCancellationTokenOnDestroy();
  engine::Sprite icon = co_await EqmHelper::LoadEqmIcon(eqmId, token);
  eqmIcon->sprite = icon;
  engine::Sprite background = co_await EqmHelper::LoadEqmBackground(eqmId, token);
  eqmBg->sprite = background;
}

void EqmInfoItemView::SetLevel(int level) {
  // Levels are stored from zero: a stored 0 is displayed as 1.
  levelText->text = LocalizationUtils::GetGeneralLocalized("level", level + 1);
}

engine::Task<void> EqmInfoItemView::SetInfoData(EquipmentEngageData data) {
  // Kept before the first await, so a tap while the pictures load already opens the popup for this
  // item.
  _eqmSlotType = data.EqmSlotType;
  _eqmId = data.EqmId;
  co_await SetPictures(_eqmId);
  // The inventory lists owned items only; a card of anything else keeps its pictures alone.
  const EqmData* owned = Player::CurrentUser().userEquipmentData.OwnedEquipments.Find(_eqmId);
  if (!owned) co_return;
  SetLevel(owned->level);
  // SetRewardData hides the progress, so a card that showed a reward earlier needs it switched on
  // again.
  progressObject->SetActive(true);
  // The requirements passed are those of the previous and the current stored level: at stored
  // level 3, those for 2 and 3. At level 0 the first is asked for -1.
  FragmentProgress::Show(owned->numberFragment, EqmHelper::GetRequiredFragmentToLevel(owned->level - 1),
                         EqmHelper::GetRequiredFragmentToLevel(owned->level), *numberFragment, *fillAmountLevel,
                         upgradeNotify.Get());
  if (eqmStatusIcon) eqmStatusIcon->gameObject()->SetActive(Player::CurrentUser().CheckEqmEquipped(data));
}

engine::Task<void> EqmInfoItemView::SetRewardData(int eqmId) {
  co_await SetPictures(eqmId);
  if (const EqmData* owned = Player::CurrentUser().userEquipmentData.OwnedEquipments.Find(eqmId)) {
    if (newTagObj) newTagObj->SetActive(owned->numberFragment == 0);
    SetLevel(owned->level);
  }
  // A tap would open the popup with the slot and id of SetInfoData, which this method does not
  // set.
  if (buttonClick) buttonClick->interactable = false;
  if (eqmStatusIcon) eqmStatusIcon->gameObject()->SetActive(false);
  progressObject->SetActive(false);
}
