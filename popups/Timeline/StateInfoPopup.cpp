/*
 * Shows a timeline's ages as a horizontal row of items and brings the player's age into view, for
 * the campaign and the monster event alike. BuildList wires the same widgets for both classes, and
 * the virtual functions supply the ages, the current age and the offset that differ. Opening
 * rebuilds the rows, then either places the content at once or starts a delayed scroll; hiding
 * stops that wait and tween.
 */
#include "popups/Timeline/StateInfoPopup.h"

#include "core/Data/Player.h"
#include "core/Utilities/GlobalFunction.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/UiTweens.h"
#include "popups/Timeline/MonsterStateInfoPopup.h"
#include "rules/GameData/DesignTableOf.h"
#include "widgets/Rows/AgeRowTemplate.h"
#include "widgets/Rows/MonsterStateInfoItemView.h"

namespace {

constexpr int RowWidth = 840;
constexpr int ScrollWaitMs = 1000;
constexpr float ScrollDuration = 2.5f;

}  // namespace

template <class Popup, class Row>
engine::Controller* StateInfoPopup::BuildList(engine::GameObject& root, const char* rowKey) {
  auto* popup = root.AddComponent<Popup>();
  popup->itemView = AgeRowTemplate<Row>(rowKey);
  popup->scrollView = AddWidget<engine::ScrollRect>(root.transform(), "scrollView");
  popup->scrollView->horizontal = true;
  popup->scrollView->vertical = false;
  auto* content = AddWidget<engine::RectTransform>(popup->scrollView->transform(), "content");
  popup->scrollView->content = content;
  popup->container = content->transform();
  popup->backButton = AddWidget<engine::Button>(root.transform(), "backButton");
  return popup;
}

engine::Controller* StateInfoPopup::Build(engine::GameObject& root) {
  return BuildList<StateInfoPopup, StateInfoItemView>(root, "StateInfoItemView");
}

engine::Controller* MonsterStateInfoPopup::Build(engine::GameObject& root) {
  return BuildList<MonsterStateInfoPopup, MonsterStateInfoItemView>(root, "MonsterStateInfoItemView");
}

std::vector<const AgeData*> StateInfoPopup::Ages() const {
  return DesignTableOf<TimelineConfig>().GetAllAge(Player::CurrentUser().CurrentTimeLine);
}

int StateInfoPopup::CurrentAgeIndex() const { return Player::CurrentUser().CurPlayerAgeIndex; }

// The pointers refer to the table's own items, so they hold only while that vector stays
// unchanged.
std::vector<const AgeData*> MonsterStateInfoPopup::Ages() const {
  std::vector<const AgeData*> ages;
  for (const AgeData& age : DesignTableOf<MonsterTimelineConfig>().items) ages.push_back(&age);
  return ages;
}

int MonsterStateInfoPopup::CurrentAgeIndex() const { return Player::CurrentUserEvent().CurPlayerAgeIndex; }

void StateInfoPopup::OnCreated() {
  backButton->onClick.AddListener([this] { OnClosePopup(); });
}

void StateInfoPopup::OnSet(const engine::SceneData& data) {
  // Set before ReloadUI, which reads the flag for the row lines and the back button. Without a
  // bool the earlier value stays; OnClosePopup puts it back to false.
  if (const bool* play = data.As<bool>()) _isPlayAnim = *play;
  ReloadUI();
  SnapToCurrentState(_isPlayAnim).Forget();
}

// A list closed while it scrolls must not scroll or show its button later.
void StateInfoPopup::OnHide() { StopScroll(); }

void StateInfoPopup::ReloadUI() {
  GlobalFunction::DestroyAllChild(container.Get(), true);
  const int current = CurrentAgeIndex();
  for (const AgeData* age : Ages()) {
    engine::GameObject* row = itemView->Instantiate(container.Get());
    row->SetActive(true);
    // Only the row of the age just completed plays its line.
    row->GetComponent<StateInfoItemView>()->SetData(age->ageId, age->iconId, age->age,
                                                    _isPlayAnim && current == age->age + 1);
  }
  backButton->gameObject()->SetActive(!_isPlayAnim);
}

// Each further age moves the content one row width to the left: with the campaign offset of 2134,
// age 1 lies at 2134, age 2 at 1294 and age 3 at 454.
float StateInfoPopup::RowPosition(int ageIndex) const {
  return static_cast<float>(BaseOffset() - RowWidth * (ageIndex - 1));
}

void StateInfoPopup::StopScroll() {
  scrollWait.Cancel();
  scrollTween.Kill();
}

engine::Task<void> StateInfoPopup::SnapToCurrentState(bool isPlayAnimation) {
  // A wait or tween left from an earlier opening would move the content away from the position set
  // below.
  StopScroll();
  const int current = CurrentAgeIndex();
  engine::RectTransform* content = scrollView->content.Get();
  if (!isPlayAnimation) {
    content->SetAnchoredPosition({RowPosition(current), 0});
    co_return;
  }
  // Starts at the age just completed: on reaching age 3 the content begins at 1294 and later
  // scrolls to 454.
  content->SetAnchoredPosition({RowPosition(current - 1), 0});
  // A cancelled source stays cancelled, so each scroll takes a new one. Linking it to the destroy
  // token also ends the wait when the object goes.
  scrollWait = engine::CancellationSource();
  auto wait = engine::CancellationSource::CreateLinked(scrollWait.Token(), GetCancellationTokenOnDestroy());
  co_await engine::Delay(ScrollWaitMs, engine::DelayType::Real, wait.Token());
  scrollTween = engine::TweenAnchoredX(content, RowPosition(current), ScrollDuration)
                    .SetEase(engine::Ease::InQuart)
                    .OnComplete([this] { backButton->gameObject()->SetActive(true); });
}

void StateInfoPopup::OnClosePopup() {
  _isPlayAnim = false;
  // The button and the back key both lead here, so a list that is no longer shown is not closed
  // again.
  if (IsShown()) manager()->ClosePopup(*this).Forget();
}
