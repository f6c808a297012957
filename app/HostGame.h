#pragma once
#include "app/HostOptions.h"

// The idle run: the game starts headless as a phone would start it (the root scene, the loading screen with the
// whole start-up, then the home screen) and runs for the requested game seconds. Returns the process's exit status:
// 0, 1 after printing the cause when the start-up failed, or 3 when the quit save could not write everything.
int RunHostGame(const HostOptions& options);
