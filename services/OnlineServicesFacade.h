#pragma once

// Registers the online services' facades as the implementation core calls (start-up, persistence, records), for
// the current engine, and the debug panel on the overlay. Call once at start-up, before the first scene runs.
void RegisterOnlineServices();
