/*
 * Sets up a base's view, then attaches a pooled health bar in a task that InitView does not wait
 * for.
 */
#include "battle/TowerLogic/TowerView.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"
#include "battle/HealthBar/HealthBarView.h"
#include "core/Pool/PoolManager.h"
#include "engine/core/GameObject.h"

void TowerView::InitView(bool isBuff, bool hasAppearAnimation) {
  BaseCharacterView::InitView(isBuff, hasAppearAnimation);
  // Must precede ShowHealthBar, which passes this pointer to the bar.
  _controller = gameObject()->GetComponent<BaseCharacterController>();
  ShowHealthBar().Forget();
}

engine::Task<void> TowerView::ShowHealthBar() {
  // The token ties the wait to this view's life, as the lines after it use its members.
  engine::GameObject* bar =
      co_await PoolManager::Instance()->Get(HealthBarView::PoolKey, GetCancellationTokenOnDestroy());
  engine::RectTransform* panel = GameServices::Instance().parentPanel.Get();
  bar->transform()->SetParent(panel ? panel->transform() : nullptr, true);
  if (auto* view = bar->GetComponent<HealthBarView>()) view->Init(anchorHub, _controller, true);
}
