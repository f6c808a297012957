/*
 * Shows a rune in two forms that share the pictures and the level text. SetData is the short form:
 * it looks the rune up among the user's runes and hides the progress. SetDataInfo takes the rune
 * from its caller and shows the fragments towards the next level. Build must have set the handles
 * before either runs.
 */
#include "widgets/Rows/RuneItemView.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "rules/Rune/RuneHelper.h"
#include "widgets/Rows/FragmentProgress.h"

RuneItemView* RuneItemView::Build(engine::GameObject& root) {
  // The root may already have a RectTransform, so one is added only when it is missing.
  if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
  auto* view = root.AddComponent<RuneItemView>();
  engine::Transform* t = root.transform();
  view->background = AddWidget<engine::Image>(t, "background");
  view->icon = AddWidget<engine::Image>(t, "icon");
  view->levelText = AddWidget<engine::Text>(t, "levelText");
  view->progressObject = engine::GameObject::Create("progressObject", t);
  view->numberFragment = AddWidget<engine::Text>(view->progressObject->transform(), "numberFragment");
  view->fillAmountLevel = AddWidget<engine::Image>(view->progressObject->transform(), "fillAmountLevel");
  view->upgradeNotify = engine::GameObject::Create("upgradeNotify", t);
  view->newTagObj = engine::GameObject::Create("newTagObj", t);
  return view;
}

void RuneItemView::SetData(int runeKey) {
  SetPictures(runeKey);
  // For a rune the user doesn't own, the new tag and the level text keep what they showed before.
  if (const RuneData* rune = Player::CurrentUser().CurrentRunes.Find(runeKey)) {
    newTagObj->SetActive(rune->isNew);
    SetLevel(rune->level);
  }
  progressObject->SetActive(false);
}

void RuneItemView::SetDataInfo(int runeKey, const RuneData& rune) {
  SetLevel(rune.level);
  progressObject->SetActive(true);
  // The thresholds of the level before and of this level bound the bar; at level 0 the helper is
  // asked for level -1.
  FragmentProgress::Show(rune.numberFragment, RuneHelper::GetRequiredFragmentToLevel(rune.level - 1),
                         RuneHelper::GetRequiredFragmentToLevel(rune.level), *numberFragment, *fillAmountLevel,
                         upgradeNotify.Get());
  SetPictures(runeKey);
}

// Levels are stored from 0 and shown from 1, so a stored 4 reads as level 5.
void RuneItemView::SetLevel(int level) { levelText->text = LocalizationUtils::GetGeneralLocalized("level", level + 1); }

void RuneItemView::SetPictures(int runeKey) {
  icon->sprite = RuneHelper::GetIcon(runeKey);
  background->sprite = RuneHelper::GetBgByRarity(runeKey);
}
