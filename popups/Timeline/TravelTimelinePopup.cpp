/*
 * Plays the arrival in the player's current timeline and closes the popup when the animation ends.
 * Showing puts the title and ship back to their start, creates a new sequence, then sets the title
 * and fills the sequence. ReloadUI appends its steps to whatever _sequence holds, so the sequence
 * must be created before it is called.
 */
#include "popups/Timeline/TravelTimelinePopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

engine::Controller* TravelTimelinePopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<TravelTimelinePopup>();
  popup->travelText = AddWidget<engine::Text>(root.transform(), "travelText");
  popup->spaceShipIcon = AddWidget<engine::Image>(root.transform(), "spaceShipIcon");
  return popup;
}

void TravelTimelinePopup::OnShow() {
  ResetAnimation();
  _sequence = engine::Sequence::Create();
  ReloadUI();
}

// A close by any path ends the animation, so it never closes another popup later.
void TravelTimelinePopup::OnHide() { _sequence.Kill(); }

// A finished run leaves the ship faded, shrunk and turned, so every value the animation changes is
// set back here; the ship waits above at y 2500.
void TravelTimelinePopup::ResetAnimation() {
  travelText->color = engine::Color(1, 1, 1, 0);
  spaceShipIcon->color = engine::Color::white();
  engine::Transform* ship = spaceShipIcon->transform();
  ship->localPosition = {0, 2500, 0};
  ship->localScale = {1.5f, 1.5f, 0};
  ship->localEulerZ = 0;
}

void TravelTimelinePopup::ReloadUI() {
  travelText->text =
      LocalizationUtils::GetGeneralLocalized("travel_to_timeline", Player::CurrentUser().CurrentTimeLine);
  DoAnimation();
}

// Append adds a step after the last and Join runs beside it: 0.75 s fade, 0.1 s pause, 0.5 s drop,
// two hops of 0.25 s and a joined last second make 2.85 s.
void TravelTimelinePopup::DoAnimation() {
  engine::Transform* ship = spaceShipIcon->transform();
  _sequence.Append(engine::TweenAlpha(travelText.Get(), 1, 0.75f).SetEase(engine::Ease::InQuart))
      .AppendInterval(0.1f)
      .Append(engine::TweenLocalMoveY(ship, 0, 0.5f).SetEase(engine::Ease::InQuart))
      .Append(engine::TweenLocalJump(ship, {0, 200, 0}, 2, 1, 0.25f))
      .Append(engine::TweenLocalJump(ship, {0, 0, 0}, 2, 1, 0.25f))
      .Append(engine::TweenLocalRotateZBy(ship, 35, 1).SetEase(engine::Ease::InSine))
      .Join(engine::TweenScale(ship, engine::Vector3{0.75f, 0.75f, 0}, 1))
      .Join(engine::TweenAlpha(spaceShipIcon.Get(), 0, 1))
      .Join(engine::TweenAlpha(travelText.Get(), 0, 1));
  _sequence.OnComplete([this] { ClosePopup(); });
}

void TravelTimelinePopup::ClosePopup() {
  _sequence.Kill();
  if (IsShown()) manager()->ClosePopup(*this).Forget();
}
