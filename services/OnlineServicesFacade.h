#pragma once

// Registers the online services' facades as the implementation core calls (start-up, persistence, records), for
// the current engine. Call once at start-up, before the first scene runs.
void RegisterOnlineServices();
