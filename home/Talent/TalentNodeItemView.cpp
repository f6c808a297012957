/*
 * Draws one talent node from the player's saved talents and the talent table. The first SetData
 * does the lasting work: icon, connector lines, button name and click listener. After that each
 * call first tries to unlock the node and then redraws its status, level and line colours.
 * _activeLines ties the two parts together, as SetUpLines fills it and Redraw colours line i by
 * prerequisite i.
 */
#include "home/Talent/TalentNodeItemView.h"

#include <algorithm>
#include <utility>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/scenes/SceneManager.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Talent/TalentHelper.h"
#include "widgets/Common/ImageSpriteLoad.h"

void TalentNodeItemView::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  auto* view = root.AddComponent<TalentNodeItemView>();
  engine::Transform* t = root.transform();
  view->talentLines = {AddWidget<engine::Image>(t, "LeftLine"), AddWidget<engine::Image>(t, "MiddleLine"),
                       AddWidget<engine::Image>(t, "RightLine")};
  view->nodeBg = AddWidget<engine::Image>(t, "NodeBg");
  view->nodeIcon = AddWidget<engine::Image>(t, "NodeIcon");
  view->upgradeNodeButton = AddButton(t, "UpgradeNodeButton");
  view->levelText = AddWidget<engine::Text>(t, "LevelText");
}

void TalentNodeItemView::SetData(const TalentDataItemConfig& talentDataItemConfig,
                                 const TalentLineData& talentLineData) {
  _talentDataItemConfig = talentDataItemConfig;
  _talentLineData = talentLineData;
  // Guarded so that repeated draws don't add a second click listener, which would open the popup
  // twice per tap. The lines must also be set up before Redraw, which walks _activeLines.
  if (!_isInit) {
    LoadSpriteInto(nodeIcon, TalentHelper::GetNodeIconKey(NodeId()), {}).Forget();
    SetUpLines();
    // Named by its node, so each node's button is told apart on the page.
    upgradeNodeButton->gameObject()->name = "TalentNode" + std::to_string(NodeId());
    upgradeNodeButton->onClick.AddListener([this] { OnClickUpgradeNode(); }, this);
    _grayMaterial = std::string(TalentHelper::GrayMaterial);
    _isInit = true;
  }
  // Comes before Redraw so that a node unlocked by this call is already drawn with its new status.
  AutoUnlock();
  Redraw();
}

void TalentNodeItemView::SetUpLines() {
  _activeLines.clear();
  // One entry per line, left to right, where 1 means shown. With {1, 0, 1} the list becomes left,
  // right, and the swap below turns it into right, left, so prerequisite 0 colours the right line.
  const std::array<int, 3> shown = TalentHelper::GetActiveLinePosArray(_talentLineData);
  for (std::size_t i = 0; i < talentLines.size(); ++i) {
    talentLines[i]->gameObject()->SetActive(shown[i] == 1);
    if (shown[i] == 1) _activeLines.push_back(talentLines[i]);
  }
  // The lines are listed in the order of the prerequisites, which the row lays out from the other side.
  if (_activeLines.size() == 3)
    std::swap(_activeLines[0], _activeLines[2]);
  else if (_activeLines.size() == 2)
    std::swap(_activeLines[0], _activeLines[1]);
}

void TalentNodeItemView::AutoUnlock() {
  UserInfo& user = Player::CurrentUser();
  const std::vector<int>* prerequisites =
      DesignTableOf<TalentDataConfig>().GetPreNodeIdArray(_talentLineData.groupIndex, NodeId());
  // A node without prerequisites is never unlocked here, and one that is no longer locked is left
  // alone, so redrawing doesn't add it again.
  if (!prerequisites || prerequisites->empty() || user.GetTalentNodeStatus(NodeId()) != TalentNodeStatus::Lock) return;
  // One prerequisite at its maximum is enough; the others may still be locked.
  const bool anyMax = std::any_of(prerequisites->begin(), prerequisites->end(),
                                  [&](int id) { return user.GetTalentNodeStatus(id) == TalentNodeStatus::Max; });
  if (anyMax) user.AddTalent(_talentLineData.groupIndex, NodeId());
}

void TalentNodeItemView::Redraw() {
  UserInfo& user = Player::CurrentUser();
  const TalentDataConfig& talents = DesignTableOf<TalentDataConfig>();
  const TalentNodeStatus status = user.GetTalentNodeStatus(NodeId());
  nodeIcon->material = status == TalentNodeStatus::Lock ? _grayMaterial : std::string();
  // The lock test comes first because at() needs a saved entry for the node. A node at level 2 of
  // 5 reads "2/5", a locked one shows no text.
  levelText->text =
      status == TalentNodeStatus::Lock
          ? std::string()
          : TextFormat::Format("{0}/{1}", user.TalentData.at(NodeId()).currentLevel, talents.GetNodeMaxLevel(NodeId()));
  if (const std::vector<int>* prerequisites = talents.GetPreNodeIdArray(_talentLineData.groupIndex, NodeId())) {
    // The table check keeps prerequisites within the shown lines; a line that is not there is skipped.
    const std::size_t lines = std::min(prerequisites->size(), _activeLines.size());
    for (std::size_t i = 0; i < lines; ++i) {
      // Each line follows its own prerequisite: with the first at its maximum and the second not,
      // only the first line gets the active sprite.
      const bool max = user.GetTalentNodeStatus((*prerequisites)[i]) == TalentNodeStatus::Max;
      LoadSpriteInto(_activeLines[i], std::string(max ? TalentHelper::ActiveLineSprite : TalentHelper::LockLineSprite),
                     {})
          .Forget();
    }
  }
  LoadSpriteInto(nodeBg, TalentHelper::GetNodeBoxKey(status), {}).Forget();
}

void TalentNodeItemView::OnClickUpgradeNode() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (auto* manager = engine::SceneManager::Instance())
    manager->ShowPopup(std::string(SceneName::UpgradeTalentNodePopup), NodeId());
}
