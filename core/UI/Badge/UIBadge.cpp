/*
 * Shows or hides its child objects according to a channel's count. Awake subscribes and hides,
 * OnEnable pulls the last count, and later counts arrive through OnUpdateBadge until OnDestroy
 * unsubscribes.
 */
#include "core/UI/Badge/UIBadge.h"

#include <string>

#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Transform.h"

UIBadge* UIBadge::Create(engine::Transform* parent, BadgeType type) {
  engine::GameObject* object = engine::GameObject::Create("Badge", parent);
  auto* badge = object->AddComponent<UIBadge>();
  badge->type = type;
  badge->redNotice = engine::GameObject::Create("Mark", object->transform());
  return badge;
}

void UIBadge::Awake() {
  if (!numLb) numLb = gameObject()->GetComponentInChildren<engine::Text>(true);
  if (!badgeBgSprite) badgeBgSprite = gameObject()->GetComponentInChildren<engine::Image>(true);
  if (type != BadgeType::None) NotificationCenter::Instance().AddBadge(type, this, &UIBadge::OnUpdateBadge);
  // Cleared first because Hide returns early when the badge already counts as hidden, which would
  // leave the children active.
  _isHide = false;
  Hide();
}

void UIBadge::OnEnable() { ForceUpdate(); }

void UIBadge::OnDestroy() {
  // Uses the same channel and handler as Awake, so type must not change in between.
  if (type != BadgeType::None) NotificationCenter::Instance().RemoveBadge(type, this, &UIBadge::OnUpdateBadge);
}

void UIBadge::ForceUpdate() { OnUpdateBadge(NotificationCenter::Instance().GetBadgeData(type)); }

void UIBadge::OnUpdateBadge(int count) {
  if (count == 0) {
    Hide();
    return;
  }
  Show();
  if (numLb) numLb->text = std::to_string(count);
}

void UIBadge::Hide() {
  if (_isHide) return;
  _isHide = true;
  SetChildrenActive(false);
}

void UIBadge::Show() {
  if (!_isHide) return;
  _isHide = false;
  SetChildrenActive(true);
  // Must follow the activation of all children, which also turns the mark on.
  if (redNotice) redNotice->SetActive(!isNumbNotify);
}

void UIBadge::SetChildrenActive(bool active) {
  // Loops over a copy, so children added while objects are switched do not disturb the iteration.
  for (engine::Transform* child : std::vector<engine::Transform*>(transform()->Children()))
    child->gameObject()->SetActive(active);
}
