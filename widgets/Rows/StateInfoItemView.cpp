/*
 * Fills one row of the age list by comparing the row's age index with the player's current one.
 * SetData sets the connecting lines and the status mark first, then either hides the age behind
 * question marks or loads its icon and localized texts. It asks the two virtual methods on each
 * call, so a subclass can supply another current or last age.
 */
#include "widgets/Rows/StateInfoItemView.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "rules/GameData/DesignTableOf.h"
#include "widgets/Common/ImageSpriteLoad.h"

namespace {

constexpr float LineGrowDelay = 0.8f;
constexpr float LineGrowDuration = 2.5f;

void SetActive(const engine::Component* widget, bool active) {
  if (widget) widget->gameObject()->SetActive(active);
}

}  // namespace

int StateInfoItemView::CurrentAgeIndex() const { return Player::CurrentUser().CurPlayerAgeIndex; }

// The last index equals the age count: with 6 ages it is 6, not 5. Without timeline data no age
// counts as last, so every row keeps its line.
bool StateInfoItemView::IsLastAge(int ageIndex) const {
  const TimelineScaleData* timeline =
      DesignTableOf<TimelineConfig>().GetTimelineData(Player::CurrentUser().CurrentTimeLine);
  return timeline && ageIndex == timeline->numberAgeInTimeline;
}

void StateInfoItemView::SetData(int ageId, int iconId, int ageIndex, bool isPlayAnimation) {
  _ageId = ageId;
  _iconId = iconId;
  _ageIndex = ageIndex;
  const int cur = CurrentAgeIndex();
  const bool last = IsLastAge(ageIndex);
  SetActive(greyLine.Get(), !last);
  // With current age 3, rows 1 and 2 get the yellow line and row 3 only the grey one.
  SetActive(yellowLine.Get(), !last && ageIndex < cur);
  if (isPlayAnimation && yellowLine) {
    // Emptied right away, because the tween below waits out its delay before it moves the fill.
    yellowLine->SetFillAmount(0);
    // On real time: the line grows at its pace whatever the game speed.
    engine::TweenFill(yellowLine.Get(), 1, LineGrowDuration)
        .SetDelay(LineGrowDelay)
        .SetUnscaledTime()
        .SetEase(engine::Ease::InQuart);
  }
  stateStatus->text = ageIndex == cur ? "!" : "";
  if (ageIndex > cur) {
    SetActive(stateIcon.Get(), false);
    stateName->text = "?";
    stateRange->text = "?-?";
    stateDescription->text = "?";
    return;
  }
  const std::string id = std::to_string(iconId);
  LoadSpriteInto(stateIcon, "sprite_age_icon_atlas[" + id + "]", GetCancellationTokenOnDestroy()).Forget();
  // A row that showed a future age before has its icon switched off, so it is switched on again
  // here.
  SetActive(stateIcon.Get(), true);
  stateName->text = LocalizationUtils::GetGeneralLocalized("age_name_" + id);
  stateRange->text = LocalizationUtils::GetGeneralLocalized("age_range_" + id);
  stateDescription->text = LocalizationUtils::GetGeneralLocalized("age_description_" + id);
}
