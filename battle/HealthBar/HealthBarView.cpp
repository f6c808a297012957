#include "battle/HealthBar/HealthBarView.h"

#include <algorithm>
#include <cmath>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/Common/SaturatedInt.h"
#include "battle/GameServices/GameServices.h"
#include "battle/HealthBar/WhiteFill.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Time.h"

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
  _ownerLife = owner ? owner->LifeCount() : 0;
  _isTower = isTower;
  if (auto* slider = _slider.Get()) slider->SetValue(1);
  whiteHp->SetFillAmount(1);
  float scale = isTower ? TowerScale : UnitScale;
  transform()->localScale = {scale, scale, scale};
  _isInPool = false;
  // Shown from the first frame that places it.
  if (mainView) mainView->SetActive(false);
  // A bar arrives frames after its owner asked for it: if the owner fell or the battle ended meanwhile, the end that
  // gives bars back has passed, and the bar would stay on the panel for good.
  if (ArrivedAfterTheEnd()) {
    ReturnToPool();
    return;
  }
  UpdateHealthBarUI();
}

bool HealthBarView::ArrivedAfterTheEnd() const {
  const BaseCharacterController* owner = Owner();
  return !owner || owner->CurrentHp <= 0 || GameServices::Instance().gameState() == GameState::EndGame;
}

BaseCharacterController* HealthBarView::Owner() const {
  BaseCharacterController* owner = _owner.Get();
  return owner && owner->InLife(_ownerLife) ? owner : nullptr;
}

void HealthBarView::UpdateHealthBarUI() {
  BaseCharacterController* owner = Owner();
  if (!owner) return;
  engine::Slider* slider = _slider.Get();
  if (slider) slider->SetValue(HpShare(*owner));
  float fill = slider ? slider->value() : HpShare(*owner);
  float hp = std::ceil(owner->CurrentHp);
  _healthValue = hp < 0 ? 0 : SaturatedInt(hp);
  engine::Sequence trail = TrailWhiteFill(*whiteHp, fill, [this] {
    if (whiteHp->fillAmount() <= 0) ReturnToPool();
  });
  if (trail.IsActive()) {
    _whiteSequences.push_back({std::move(trail), fill, engine::Time::frameCount()});
    DropHiddenTrails();
  }
  if (_isTower && txtHealth) txtHealth->text = GlobalFunction::ShortFormat(_healthValue);
}

// While the white fill drains, every refresh starts one more drain, and every bar refreshes on every hit of the
// fight, so a crowded fight would pile up drains on each bar. Each drain runs half a second from the frame after
// its start, and the drains advance oldest first, so on every frame the newest drain that has begun writes the
// white fill last; the older ones change nothing that shows. Only two of them matter besides the newest: the first
// drain down to an empty bar, whose end gives the bar back, and those begun this frame (not advancing yet). The
// rest are stopped (their ends would only have checked a white fill above 0), and the finished ones dropped.
void HealthBarView::DropHiddenTrails() {
  const int frame = engine::Time::frameCount();
  auto newestAdvancing = std::find_if(_whiteSequences.rbegin(), _whiteSequences.rend(),
                                      [frame](const Trail& trail) { return trail.bornFrame < frame; });
  const Trail* writer = newestAdvancing == _whiteSequences.rend() ? nullptr : &*newestAdvancing;
  auto firstEmptying = std::find_if(_whiteSequences.begin(), _whiteSequences.end(),
                                    [](const Trail& trail) { return trail.target <= 0; });
  const Trail* giver = firstEmptying == _whiteSequences.end() ? nullptr : &*firstEmptying;
  for (Trail& trail : _whiteSequences)
    if (&trail != writer && &trail != giver && trail.bornFrame < frame) trail.sequence.Kill();
  std::erase_if(_whiteSequences, [](const Trail& trail) { return !trail.sequence.IsActive(); });
}

void HealthBarView::Update() {
  BaseCharacterController* owner = Owner();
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
  for (Trail& trail : _whiteSequences) trail.sequence.Kill();
  _whiteSequences.clear();
  PoolManager::Instance()->Remove(gameObject());
}
