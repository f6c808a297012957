#pragma once
#include "engine/scenes/SceneManager.h"

// The four popups of the timeline: skipping it, travelling to the next one and the two age lists.
void RegisterTimelinePopups(engine::SceneManager& scenes);
