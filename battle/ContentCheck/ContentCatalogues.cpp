/*
 * Gathers what the running engine can resolve into one ContentCatalogues, which ContentCheck then
 * looks keys up in. String tables, sounds and sprites are copied in, while figures are asked for
 * through a callback. hasScreen is left empty here.
 */
#include "battle/ContentCheck/ContentCheck.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/text/Localization.h"

ContentCatalogues ContentCatalogues::OfEngine() {
  ContentCatalogues out;
  auto& localization = engine::Localization::Current();
  const std::string table(LocalizeTable::GENERAL);
  for (const engine::Locale& locale : localization.AvailableLocales())
    out.stringTables[table + "." + locale.code] = localization.LoadTable(table, locale.code);
  for (const SoundManager::SoundInfo& sound : SoundManager::LoadSoundTable()) out.sounds.insert(sound.id);
  auto& content = engine::ContentLoader::Current();
  out.sprites = content.Catalogue();
  // Holds a reference to the loader, so the loader must outlive the catalogues. Templates
  // registered after this call are still found.
  out.hasFigure = [&content](const std::string& key) { return content.HasTemplate(key); };
  return out;
}
