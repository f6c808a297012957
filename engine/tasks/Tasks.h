#pragma once
// Everything game code needs for coroutines: Task, CompletionSource, the awaitables, WhenAll, WithCancellation.
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WhenAll.h"
