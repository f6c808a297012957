/*
 * Makes the name and strength texts for a hero id. Name formats the id into a localization key and
 * looks that up; Stat reads the modifiers from the hero table.
 */
#include "popups/Hero/HeroTexts.h"

#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/TextFormat.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/HeroDataConfig.h"

std::string HeroTexts::Name(int heroId) {
  return LocalizationUtils::GetGeneralLocalized(TextFormat::Format(LocalizeKeys::UNIT_NAME, heroId));
}

std::string HeroTexts::Stat(int heroId) {
  const HeroDataItem* hero = DesignTableOf<HeroDataConfig>().GetHeroDataItem(heroId);
  if (!hero) return {};
  // The modifiers are fractions of one: a damageMod of 1.5 is shown as 150 percent. The break tag
  // puts health on a second line of the same label.
  return TextFormat::Format("{0}% {1}<br>", hero->damageMod * 100,
                            LocalizationUtils::GetGeneralLocalized(LocalizeKeys::START_UNIT_DAMAGE)) +
         TextFormat::Format("{0}% {1}", hero->hpMod * 100,
                            LocalizationUtils::GetGeneralLocalized(LocalizeKeys::START_UNIT_HEALTH));
}
