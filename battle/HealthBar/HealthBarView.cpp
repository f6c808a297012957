#include "battle/HealthBar/HealthBarView.h"

#include <cmath>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/Common/SaturatedInt.h"
#include "battle/GameServices/GameServices.h"
#include "battle/HealthBar/WhiteFill.h"
#include "battle/PoolManager/PoolManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"

void HealthBarView::Awake() {
  _slider = gameObject()->GetComponentInChildren<engine::Slider>(true);
  _parentPanel = GameServices::Instance().parentPanel;
}

void HealthBarView::OnEnable() {
  NotificationCenter::Instance().Add(NT::UpdateVisualHpBar, this, &HealthBarView::UpdateHealthBarUI);
  NotificationCenter::Instance().Add(NT::GameStateChanged, this, &HealthBarView::OnGameChanged);
}

void HealthBarView::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateVisualHpBar, this, &HealthBarView::UpdateHealthBarUI);
  NotificationCenter::Instance().Remove(NT::GameStateChanged, this, &HealthBarView::OnGameChanged);
}

void HealthBarView::Init(engine::Transform* anchor, BaseCharacterController* owner, bool isTower) {
  if (txtHealth) txtHealth->text.clear();
  _anchor = anchor;
  _owner = owner;
  _isTower = isTower;
  if (auto* slider = _slider.Get()) slider->SetValue(1);
  whiteHp->SetFillAmount(1);
  float scale = isTower ? TowerScale : UnitScale;
  transform()->localScale = {scale, scale, scale};
  _isInPool = false;
  // Shown from the first frame that places it.
  if (mainView) mainView->SetActive(false);
  UpdateHealthBarUI();
}

void HealthBarView::UpdateHealthBarUI() {
  BaseCharacterController* owner = _owner.Get();
  if (!owner) return;
  engine::Slider* slider = _slider.Get();
  if (slider) slider->SetValue(HpShare(*owner));
  float fill = slider ? slider->value() : HpShare(*owner);
  float hp = std::ceil(owner->CurrentHp);
  _healthValue = hp < 0 ? 0 : SaturatedInt(hp);
  std::erase_if(_whiteSequences, [](const engine::Sequence& s) { return !s.IsActive(); });
  engine::Sequence trail = TrailWhiteFill(*whiteHp, fill, [this] {
    if (whiteHp->fillAmount() <= 0) ReturnToPool();
  });
  if (trail.IsActive()) _whiteSequences.push_back(std::move(trail));
  if (_isTower && txtHealth) txtHealth->text = GlobalFunction::ShortFormat(_healthValue);
}

void HealthBarView::Update() {
  BaseCharacterController* owner = _owner.Get();
  if (!owner || owner->CurrentHp <= 0 || GameServices::Instance().gameState() == GameState::EndGame) return;
  engine::Transform* anchor = _anchor.Get();
  engine::RectTransform* panel = _parentPanel.Get();
  // No camera: the anchor is projected straight along depth onto the panel.
  if (anchor && panel && rectTransform)
    rectTransform->SetAnchoredPosition(panel->WorldToLocalPoint(anchor->position()));
  if (!_isInPool && mainView) mainView->SetActive(true);
}

void HealthBarView::OnGameChanged() {
  if (GameServices::Instance().gameState() == GameState::EndGame) ReturnToPool();
}

void HealthBarView::ReturnToPool() {
  if (_isInPool) return;
  _isInPool = true;
  for (engine::Sequence& sequence : _whiteSequences) sequence.Kill();
  _whiteSequences.clear();
  PoolManager::Instance()->Remove(gameObject());
}
