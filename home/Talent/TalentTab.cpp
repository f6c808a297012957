/*
 * Builds the talent page and keeps its rows in step with the player's talents. Build makes the
 * page's objects and registers the templates; Awake makes one empty row per tree row and starts
 * listening for updates. ReloadUI then fills the rows through LoadTalentTreeUI, which also scrolls
 * to the talent learnt last. Views are listed from the top while tree rows count from the bottom,
 * so every step between the two turns the index round with n - 1 - i.
 */
#include "home/Talent/TalentTab.h"

#include <iterator>
#include <string>
#include <string_view>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/Awaitables.h"
#include "rules/GameData/DesignTableOf.h"
#include "widgets/Common/PageTitle.h"

namespace {

constexpr float PageWidth = 1080;
constexpr float ViewHeight = 1400;
constexpr float RowHeight = 420;

// A template already registered under the path is kept, so building the page again changes
// nothing.
void RegisterResourceIfMissing(const char* path, void (*build)(engine::GameObject&)) {
  if (!engine::Resources::LoadTemplate(path)) engine::Resources::RegisterTemplate(path, build);
}

void Open(std::string_view popup) {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (auto* manager = engine::SceneManager::Instance()) manager->ShowPopup(std::string(popup));
}

}  // namespace

TalentTab* TalentTab::Build(engine::Transform* parent) {
  // Both templates are needed before the page is first drawn: Awake loads the row by its path, and
  // each row loads the node by its path when it is built.
  RegisterResourceIfMissing(TalentGroupItemView::ResourcePath, &TalentGroupItemView::Build);
  RegisterResourceIfMissing(TalentNodeItemView::ResourcePath, &TalentNodeItemView::Build);
  // Inactive before its component comes: the page makes its tree when first shown.
  engine::GameObject* object = engine::GameObject::Create("TalentTab", parent);
  object->SetActive(false);
  object->AddComponent<engine::RectTransform>();
  auto* page = object->AddComponent<TalentTab>();
  engine::Transform* t = page->transform();
  page->scrollRect = AddWidget<engine::ScrollRect>(t, "ScrollRect");
  engine::RectTransform::Of(page->scrollRect.Get())->sizeDelta = {PageWidth, ViewHeight};
  page->scrollRect->horizontal = false;
  page->scrollRect->content = AddWidget<engine::RectTransform>(page->scrollRect->transform(), "Content");
  page->resetButton = AddButton(t, "TalentResetButton");
  page->totalBoostButton = AddButton(t, "TalentTotalBoostButton");
  return page;
}

void TalentTab::Awake() {
  UserInfo& user = Player::CurrentUser();
  // Done before any row is drawn, since the node views read their status and level from the user's
  // talents.
  if (user.TalentData.empty()) user.ResetTalentTree();

  const auto& tree = DesignTableOf<TalentDataConfig>().talentTreeConfig;
  engine::RectTransform* content = scrollRect->content.Get();
  // The content is exactly as tall as its rows. Three rows give 1260, and the formula below puts
  // their centres at 420, 0 and -420, measured from the content's middle.
  const float height = RowHeight * static_cast<float>(tree.size());
  content->sizeDelta = {PageWidth, height};
  if (auto row = engine::Resources::LoadTemplate(TalentGroupItemView::ResourcePath)) {
    for (std::size_t i = 0; i < tree.size(); ++i) {
      engine::GameObject* copy = row->Instantiate(content->transform());
      // Rows stack from the top; the row shown at place i draws tree row n - 1 - i.
      copy->name = "Group" + std::to_string(tree.size() - 1 - i);
      copy->transform()->localPosition = {0, height / 2 - RowHeight * (static_cast<float>(i) + 0.5f), 0};
      copy->SetActive(true);
      _talentGroupItemViews.emplace_back(copy->GetComponent<TalentGroupItemView>());
    }
  } else {
    engine::Debug::LogError(std::string("no built-in resource '") + TalentGroupItemView::ResourcePath + "'");
  }

  resetButton->onClick.AddListener([] { Open(SceneName::ResetTalentPopup); }, this);
  totalBoostButton->onClick.AddListener([] { Open(SceneName::TalentTotalBoostPopup); }, this);
  // Added once in Awake and removed only in OnDestroy, so the page also redraws while it is
  // hidden.
  NotificationCenter::Instance().Add(NT::UpdateTalentUI, this, &TalentTab::ReloadUI);
}

void TalentTab::OnDestroy() { NotificationCenter::Instance().Remove(NT::UpdateTalentUI, this, &TalentTab::ReloadUI); }

// The badge is cleared without waiting for the tree, which goes on to focus a row a frame later.
void TalentTab::ReloadUI() {
  LoadTalentTreeUI().Forget();
  NotificationCenter::Instance().PostBadge(BadgeType::Talent, 0);
}

engine::Task<void> TalentTab::LoadTalentTreeUI() {
  // Ties the wait below to the page's life, as the code after it uses the page's members again.
  auto token = GetCancellationTokenOnDestroy();
  PostPageTitle(LocalizeKeys::GACHA_TALENT_TAB);
  const auto& tree = DesignTableOf<TalentDataConfig>().talentTreeConfig;
  // The count of rows made, not of tree rows. It is 0 when the row template was not found, and
  // then nothing is drawn or focused.
  const std::size_t n = _talentGroupItemViews.size();
  for (std::size_t i = 0; i < n && i < tree.size(); ++i)
    if (TalentGroupItemView* row = _talentGroupItemViews[i].Get())
      row->SetData(static_cast<int>(n - 1 - i), tree[n - 1 - i].nodeDataItems);

  const auto& talents = Player::CurrentUser().TalentData;
  // std::prev below needs at least one entry.
  if (talents.empty()) co_return;
  // The node learnt last: its saved row, read from outside, may lie beyond the tree.
  const int target = static_cast<int>(n) - 1 - std::prev(talents.end())->second.groupIndex;
  // The index is worked out before the wait and its row is looked up only after it, so a row that
  // has gone in between is caught by the test below.
  co_await engine::NextFrame(token);
  // With 10 rows, a saved groupIndex of 3 gives place 6. A groupIndex of 12 gives -3 and a
  // negative one gives 10 or more; both leave the scroll position as it is.
  if (target < 0 || target >= static_cast<int>(n) || !_talentGroupItemViews[static_cast<std::size_t>(target)])
    co_return;
  GlobalFunction::FocusOnItem(scrollRect.Get(),
                              engine::RectTransform::Of(_talentGroupItemViews[static_cast<std::size_t>(target)].Get()));
}
