/*
 * Draws one row of the talent tree by handing each of its nodes to a node view. The first SetData
 * stores the row's data and goes through BuildRow, which makes the views; once that has succeeded,
 * later calls only store the new data and pass it on through ReloadUI. The node counts of this row
 * and of the one before it are taken in BuildRow and reach each node in a TalentLineData.
 */
#include "home/Talent/TalentGroupItemView.h"

#include <utility>

#include "engine/content/ContentLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

constexpr float RowWidth = 1080;
constexpr float RowHeight = 420;

}  // namespace

void TalentGroupItemView::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta = {RowWidth, RowHeight};
  auto* view = root.AddComponent<TalentGroupItemView>();
  view->horizontalLayoutGroup = root.AddComponent<engine::HorizontalLayoutGroup>();
}

void TalentGroupItemView::SetData(int groupIndex, const std::vector<TalentDataItemConfig>& talentNodeItemsConfig) {
  _groupIndex = groupIndex;
  _talentNodeItemsConfig = talentNodeItemsConfig;
  if (_isInit) {
    ReloadUI();
    return;
  }
  BuildRow();
}

void TalentGroupItemView::BuildRow() {
  _currentNodeCount = static_cast<int>(_talentNodeItemsConfig.size());
  _preNodeCount = DesignTableOf<TalentDataConfig>().GetPreGroupNodeCount(_groupIndex);
  // A row of any other size keeps the spacing the layout already has.
  if (_currentNodeCount == 3)
    horizontalLayoutGroup->spacing = -400;
  else if (_currentNodeCount == 2)
    horizontalLayoutGroup->spacing = 380;
  auto node = engine::Resources::LoadTemplate(TalentNodeItemView::ResourcePath);
  if (!node) {
    engine::Debug::LogError(std::string("no built-in resource '") + TalentNodeItemView::ResourcePath + "'");
    // _isInit is still false here, so the next SetData tries the build again.
    return;
  }
  for (int i = 0; i < _currentNodeCount; ++i) {
    engine::GameObject* copy = node->Instantiate(transform());
    copy->SetActive(true);
    _talentNodeItemViews.emplace_back(copy->GetComponent<TalentNodeItemView>());
  }
  // Three nodes are laid out from the other side: the first node is drawn by the view made last.
  if (_talentNodeItemViews.size() == 3) std::swap(_talentNodeItemViews[0], _talentNodeItemViews[2]);
  ReloadUI();
  _isInit = true;
}

void TalentGroupItemView::ReloadUI() {
  // Stops at the shorter list. The index is also the node's place in its row, whichever view draws
  // it after the swap.
  for (std::size_t i = 0; i < _talentNodeItemViews.size() && i < _talentNodeItemsConfig.size(); ++i)
    if (TalentNodeItemView* view = _talentNodeItemViews[i].Get())
      view->SetData(_talentNodeItemsConfig[i],
                    TalentLineData{_groupIndex, _currentNodeCount, _preNodeCount, static_cast<int>(i)});
}
