#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "widgets/UI/Widgets/ShowScopedComponent.h"

// A tip for the player's first battle only: while exactly one battle has been started it fades in when shown and
// fades out 5 s of real time later; otherwise it hides itself at once.
class TooltipTutorial : public ShowScopedComponent {
 public:
  static constexpr int ShownMs = 5000;
  static constexpr float FadeInSeconds = 0.5f;
  static constexpr float FadeOutSeconds = 1.0f;

  engine::Handle<engine::CanvasGroup> canvasGroup;

  // The tip "TooltipTutorial" under parent: a picture with the localized text of textKey ("Text"), faded as one
  // group. It lies over the controls it explains and lets their taps through.
  static TooltipTutorial* Build(engine::Transform* parent, const std::string& textKey);

 protected:
  void OnEnable() override;

 private:
  engine::Task<void> FadeOutLater(engine::CancellationToken token);
};
