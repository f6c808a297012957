/*
 * Draws the legend dungeon's entry popup, where earlier stages can be viewed but not entered.
 * CanEnter drives the whole display: it shows or hides the enter button, the requirement icon and
 * the reward and entry texts. The chapter's name, description and picture follow the selected
 * stage either way.
 */
#include "modes/Dungeon/LegendModeInfoPopup.h"

#include <string>

#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "widgets/Common/ImageSpriteLoad.h"

namespace {

constexpr const char* RewardFormat = "{0}: {1} <size=180%><sprite index=10></size>";
constexpr const char* RequiredFormat = "{0}/{1}";

}  // namespace

void LegendModeInfoPopup::ClosePopup() {
  if (engine::SceneManager* scenes = manager()) scenes->ClosePopup(*this).Forget();
}

// With highest stage 4, stages 1 to 3 are for viewing only and stage 4 can be entered.
bool LegendModeInfoPopup::CanEnter() const { return mode().CurrentStage() >= mode().HighestStage(); }

void LegendModeInfoPopup::SetUIMode() {
  const bool enterable = CanEnter();
  if (enterButton) {
    enterButton->gameObject()->SetActive(enterable);
    if (enterable) SetAvailable(*enterButton);
  }
  SetLevelText();
  // Only the chapter half of the number is needed; for chapter 2 it selects that chapter's text
  // keys and the sprite legend_chapter_2_icon.
  const int chapter = GlobalFunction::ProcessNumber(mode().CurrentStage()).first;
  if (chapterName)
    chapterName->text =
        LocalizationUtils::GetGeneralLocalized(TextFormat::Format(LocalizeKeys::DUNGEON_LEGEND_CHAPTER_NAME, chapter));
  if (chapterDescription)
    chapterDescription->text = LocalizationUtils::GetGeneralLocalized(
        TextFormat::Format(LocalizeKeys::DUNGEON_LEGEND_CHAPTER_DESCRIPTION, chapter));
  // The sprite loads in the background and nothing waits for it. The token ties the load to this
  // popup's lifetime.
  if (chapterIcon)
    LoadSpriteInto(chapterIcon,
                   std::string(ChapterIconAtlas) + "[" + TextFormat::Format("legend_chapter_{0}_icon", chapter) + "]",
                   GetCancellationTokenOnDestroy())
        .Forget();
  SetRequired();
  SetArrows();
}

void LegendModeInfoPopup::SetRequired() {
  const bool enterable = CanEnter();
  if (requireIcon) requireIcon->gameObject()->SetActive(enterable);
  if (!enterable) {
    // Texts from a stage shown before would otherwise remain, so they are emptied when the
    // selection cannot be entered.
    if (rewardText) rewardText->text.clear();
    if (requiredText) requiredText->text.clear();
    return;
  }
  if (rewardText)
    rewardText->text =
        TextFormat::Format(RewardFormat, LocalizationUtils::GetGeneralLocalized(LocalizeKeys::REWARD_TEXT),
                           mode().Stage().rewardData.value);
  // The same key-before-ad order as in RequiredText, so icon and numbers agree. With no entry of
  // either kind the key icon stays beside a count of 0.
  const bool byAd = mode().Keys() <= 0 && mode().Ads() > 0;
  if (requireIcon) requireIcon->sprite = requireIcons[byAd ? 1 : 0];
  // Both formats are the same plain one because the icon is a separate image here, not part of the
  // text.
  if (requiredText) requiredText->text = RequiredText(RequiredFormat, RequiredFormat);
}
