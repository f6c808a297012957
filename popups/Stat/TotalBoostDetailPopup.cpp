/*
 * Builds one block per boost source and chooses which of them show for a requested source. Build
 * creates the blocks in table order and stores them in the popup's groups; OnSet later takes the
 * source out of the scene data and passes it to Show. Data of another type leaves the blocks as
 * they were.
 */
#include "popups/Stat/TotalBoostDetailPopup.h"

#include <array>
#include <utility>

#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"

namespace {

struct BlockSpec {
  GroupBoostInclude group;
  const char* name;
  std::string_view titleKey;
};

// The order here is the order in which the blocks are added under the popup and stored in groups.
constexpr std::array<BlockSpec, 5> Blocks{{
    {GroupBoostInclude::None, "AllBoosts", LocalizeKeys::BOOST_GROUP_ALL},
    {GroupBoostInclude::Rune, "RuneBoosts", LocalizeKeys::BOOST_GROUP_RUNE},
    {GroupBoostInclude::Talent, "TalentBoosts", LocalizeKeys::BOOST_GROUP_TALENT},
    {GroupBoostInclude::Equipment, "EquipmentBoosts", LocalizeKeys::BOOST_GROUP_EQUIPMENT},
    {GroupBoostInclude::Hero, "HeroBoosts", LocalizeKeys::BOOST_GROUP_HERO},
}};

}  // namespace

engine::Controller* TotalBoostDetailPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<TotalBoostDetailPopup>();
  AddCloseControls(*popup);
  for (const BlockSpec& spec : Blocks) {
    auto* block = AddWidget<BoostGroup>(root.transform(), spec.name);
    block->group = spec.group;
    block->title = AddWidget<engine::Text>(block->transform(), "title");
    block->title->text = LocalizationUtils::GetGeneralLocalized(spec.titleKey);
    block->statText = AddWidget<engine::Text>(block->transform(), "statText");
    popup->groups.emplace_back(block);
  }
  return popup;
}

void TotalBoostDetailPopup::OnSet(const engine::SceneData& data) {
  if (const auto* include = data.As<GroupBoostInclude>()) Show(*include);
}

void TotalBoostDetailPopup::Show(GroupBoostInclude include) {
  for (auto& block : groups) {
    if (!block) continue;
    const GroupBoostInclude group = block->group;
    // Equipment shows the None, Equipment and Hero blocks, Rune shows None and Rune, and None
    // shows its own block alone. A hidden block is not refreshed, so it keeps its old content
    // until it is shown again.
    const bool shown = group == GroupBoostInclude::None || group == include ||
                       (group == GroupBoostInclude::Hero && include == GroupBoostInclude::Equipment);
    block->gameObject()->SetActive(shown);
    if (shown) block->Show();
  }
}
