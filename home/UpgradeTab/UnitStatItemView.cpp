/*
 * Fills a row's timeline label at once and its unit icon after an atlas load, leaving the damage
 * and health texts alone.
 */
#include "home/UpgradeTab/UnitStatItemView.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/content/ContentLoader.h"
#include "rules/GameData/DesignTableOf.h"

engine::Task<void> UnitStatItemView::SetData(int unitId) {
  if (timelineText)
    timelineText->text = LocalizationUtils::GetGeneralLocalized("time_line", Player::CurrentUser().CurrentTimeLine);
  const std::string visualId = std::to_string(DesignTableOf<UnitStatConfig>().GetVisualId(unitId));
  // Copied to a local because the row may be destroyed during the wait; after it, only this handle
  // is touched.
  engine::Handle<engine::Image> icon = unitIcon;
  auto atlas = co_await engine::ContentLoader::Current().LoadAtlasAsync("sprite_unit_icon_atlas",
                                                                        GetCancellationTokenOnDestroy());
  if (icon) icon->sprite = atlas ? atlas->GetSprite(visualId) : engine::Sprite();
}
