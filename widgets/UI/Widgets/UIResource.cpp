/*
 * Shows one resource's amount and icon, and can act as the target of flying rewards. Amounts
 * arrive through UpdateUI or, while enabled, through the UpdateResource notification. A
 * notification may carry the earlier amount, kept in _preValue, from which the number then counts
 * to the new one; without it the text changes at once.
 */
#include "widgets/UI/Widgets/UIResource.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/UI/Sprites/SpriteHelper.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTweens.h"

UIResource* UIResource::Build(engine::Transform* parent, const std::string& name, ResourceID type) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  auto* counter = object->AddComponent<UIResource>();
  counter->type = type;
  counter->isAnim = true;
  counter->timeAnim = 0.5f;
  counter->numLb = engine::GameObject::Create("Value", object->transform())->AddComponent<engine::Text>();
  counter->icon = engine::GameObject::Create("Icon", object->transform())->AddComponent<engine::Image>();
  return counter;
}

void UIResource::SetFlyInTarget(bool registered) const {
  if (!icon) return;
  ResourceVisualDisplayer* displayer = ResourceVisualDisplayer::Instance();
  TargetTransformVisualCollect target{type, icon->transform()};
  if (registered)
    displayer->AddTargetPointResource(target);
  else
    displayer->RemoveTargetPointResource(target);
}

void UIResource::Awake() { UpdateUI(type); }

void UIResource::OnEnable() {
  // OnDisable tests the same flag, so it must not change while the counter is enabled, or adding
  // and removing the observer no longer match.
  if (isUpdateResourceOnEnable) {
    NotificationCenter::Instance().Add(NT::UpdateResource, this, &UIResource::UpdateResource);
    UpdateUI(type);
  }
  UpdateLockUI();
}

void UIResource::OnDisable() {
  if (isUpdateResourceOnEnable)
    NotificationCenter::Instance().Remove(NT::UpdateResource, this, &UIResource::UpdateResource);
}

void UIResource::UpdateUI(ResourceID id) { UpdateUI(id, Player::CurrentUser().GetResource(id)); }

void UIResource::UpdateLockUI() {
  if (!canvasGroup) return;
  // A lock of 3 hides the counter at 2 battles and shows it from 3 on; 0 means no lock.
  bool locked = battleCountLock != 0 && Player::CurrentUser().BattleCount < battleCountLock;
  canvasGroup->alpha = locked ? 0.0f : 1.0f;
}

void UIResource::UpdateResource(const Hashtable& table) {
  if (table.Get<int>(HashTableData::ResourceID, -1) != static_cast<int>(type)) return;
  if (const auto* pre = table.TryGet<std::int64_t>(HashTableData::PreValue)) _preValue = *pre;
  // A notification without a target value falls back on the player's current balance.
  const auto* target = table.TryGet<std::int64_t>(HashTableData::TargetValue);
  UpdateUI(type, target ? *target : Player::CurrentUser().GetResource(type));
}

void UIResource::UpdateUI(ResourceID id, std::int64_t value) {
  if (numLb) {
    // A negative _preValue means there is no amount to count from. Large values, and updates
    // during a running count, are written directly in short form.
    if (!isAnim || _preValue < 0 || value > MaxAnimatedValue || playingAnim) {
      numLb->text = GlobalFunction::ShortFormat(value);
    } else {
      playingAnim = true;
      // From 100 to 150 the text runs through the whole numbers in timeAnim seconds, then changes
      // to the short form.
      numLb->text = std::to_string(_preValue);
      engine::Handle<UIResource> self(this);
      engine::TweenInt64(_preValue, value, timeAnim,
                         [self](std::int64_t shown) {
                           if (self && self->numLb) self->numLb->text = std::to_string(shown);
                         })
          .SetEase(engine::Ease::Linear)
          .SetLink(gameObject())
          .OnComplete([self, id] {
            // The handle is tested because the counter may be gone by the time the tween calls
            // back.
            if (!self) return;
            self->_preValue = -1;
            self->playingAnim = false;
            // The balance is read anew, because an update that came during the count only wrote
            // text that the next step replaced. Clearing _preValue above makes the next plain
            // update immediate.
            if (self->numLb) self->numLb->text = GlobalFunction::ShortFormat(Player::CurrentUser().GetResource(id));
          });
    }
  }
  if (icon) {
    // The icon is looked up by the resource's number; if no sprite is found, the present one
    // stays.
    if (engine::Sprite sprite = SpriteHelper::LoadSprite("Sprites/" + std::to_string(static_cast<int>(id))))
      icon->sprite = sprite;
  }
}
