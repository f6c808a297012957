/*
 * Fills in a toast's parts, shows it for a time and then puts it away. Each Init form runs Place,
 * sets the parts this toast has, and calls Finish, which stores the end action and starts the
 * timed sequence. That sequence calls Finishing.
 */
#include "core/UI/Toast/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

void Toast::Place(engine::Transform* positionTransform) {
  // Toasts are reused, so full opacity is restored in case an earlier run left the group faded.
  if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
  if (positionTransform) {
    transform()->SetParent(positionTransform);
    transform()->SetPosition(positionTransform->position());
  }
  gameObject()->SetActive(true);
}

void Toast::Finish(std::function<void(Toast*)> endToastAction) {
  transform()->SetAsLastSibling();
  EndToast = std::move(endToastAction);
  Animate();
}

void Toast::Init(const std::string& toastText, engine::Transform* positionTransform,
                 std::function<void(Toast*)> endToastAction, const std::string& endText) {
  // Returning here leaves the toast untouched: the end action is neither stored nor run.
  if (_toastVisualType == ToastVisualType::Reward) return;
  Place(positionTransform);
  if (_displayText) _displayText->text = toastText;
  if (_displayNumberText) _displayNumberText->text = endText;
  Finish(std::move(endToastAction));
}

void Toast::Init(const std::string& toastText, const std::string& rewardValue, const engine::Sprite& spriteResource,
                 engine::Transform* positionTransform, std::function<void(Toast*)> endToastAction) {
  Place(positionTransform);
  if (_displayText) _displayText->text = toastText;
  if (_displayImage) _displayImage->sprite = spriteResource;
  if (_displayNumberText) _displayNumberText->text = rewardValue;
  Finish(std::move(endToastAction));
}

void Toast::Init(const engine::Sprite& spriteResource, const std::string& nameResource, std::int64_t numberResource,
                 engine::Transform* positionTransform, std::function<void(Toast*)> endToastAction) {
  if (_toastVisualType != ToastVisualType::Reward) return;
  Place(positionTransform);
  if (_displayText) _displayText->text = nameResource;
  if (_displayImage) {
    _displayImage->sprite = spriteResource;
    _displayImage->gameObject()->SetActive(true);
  }
  if (_displayNumberText) {
    // The sign is a fixed prefix: 50 reads "+50".
    _displayNumberText->text = "+" + std::to_string(numberResource);
    _displayNumberText->gameObject()->SetActive(true);
  }
  Finish(std::move(endToastAction));
}

void Toast::Animate() {
  // A sequence left from an earlier Init would otherwise still call Finishing and end the new
  // message early.
  _sequence.Kill();
  _sequence = engine::Sequence::Create();
  _sequence.AppendInterval(displayDuration).AppendCallback([this] { Finishing(); });
  // The callback captures a bare this, so the sequence is linked to the object that owns it.
  _sequence.SetUnscaledTime().SetLink(gameObject());
}

void Toast::Finishing() {
  // The end action runs while the toast is still active; deactivation follows even when no action
  // is set.
  if (EndToast) EndToast(this);
  gameObject()->SetActive(false);
}
