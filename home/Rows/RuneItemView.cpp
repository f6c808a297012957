/*
 * Draws one rune's card from either of two sources: SetData takes the key and looks up the
 * player's own record, while SetDataInfo takes the record from the caller and adds the fragment
 * progress.
 */
#include "home/Rows/RuneItemView.h"

#include "core/Data/Player.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "home/Rows/FragmentProgress.h"
#include "rules/Rune/RuneHelper.h"

void RuneItemView::SetData(int runeKey) {
  SetPictures(runeKey);
  // A key with no owned record leaves the level and the tag as they were.
  if (const RuneData* rune = Player::CurrentUser().CurrentRunes.Find(runeKey)) {
    newTagObj->SetActive(rune->isNew);
    SetLevel(rune->level);
  }
  progressObject->SetActive(false);
}

void RuneItemView::SetDataInfo(int runeKey, const RuneData& rune) {
  SetLevel(rune.level);
  progressObject->SetActive(true);
  FragmentProgress::Show(rune.numberFragment, RuneHelper::GetRequiredFragmentToLevel(rune.level - 1),
                         RuneHelper::GetRequiredFragmentToLevel(rune.level), *numberFragment, *fillAmountLevel,
                         upgradeNotify.Get());
  SetPictures(runeKey);
}

// Levels are stored from 0 and shown from 1, so a stored 0 reads as level 1.
void RuneItemView::SetLevel(int level) { levelText->text = LocalizationUtils::GetGeneralLocalized("level", level + 1); }

void RuneItemView::SetPictures(int runeKey) {
  icon->sprite = RuneHelper::GetIcon(runeKey);
  background->sprite = RuneHelper::GetBgByRarity(runeKey);
}
