/*
 * Finds the sprites and colours that show runes and rune draws. Icons are named by rune id and
 * card backgrounds by rarity name, each from its own atlas, and both atlases sit in one shared
 * RuneAtlases object.
 */
#include <string>

#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "rules/Common/BuiltInAtlas.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Rune/RuneHelper.h"

namespace {

struct RuneAtlases {
  BuiltInAtlas icons{RuneHelper::RuneIconAtlas};
  BuiltInAtlas cards{RuneHelper::RuneCardAtlas};
};

RuneAtlases& Atlases() { return Singleton::Of<RuneAtlases>(); }

}  // namespace

engine::Sprite RuneHelper::GetIcon(int id) { return Atlases().icons.GetSprite("sprite_ui_rune_" + std::to_string(id)); }

engine::Sprite RuneHelper::GetBgByRarity(int id) {
  return Atlases().cards.GetSprite(engine::EnumToString(DesignTableOf<RuneDataConfig>().GetRarityById(id)));
}

engine::Sprite RuneHelper::GetRuneRandomByRarity(Rarity rarity) {
  return Atlases().cards.GetSprite(engine::EnumToString(rarity) + "_Random");
}

// The picture follows the size of the draw: 1 or 2 runes use the first name, 3 to 9 the second, 10
// or more the third.
engine::Sprite RuneHelper::GetRuneRandomByQuantity(int quantity) {
  const char* name = quantity <= 2 ? "Rune_Gacha_1" : quantity < 10 ? "Rune_Gacha_3" : "Rune_Gacha_10";
  return Atlases().cards.GetSprite(name);
}

engine::Color RuneHelper::GetColorByRarity(Rarity rarity) { return GlobalFunction::GetColorByRarity(rarity); }
