#pragma once

// The commit this program was built from (git's short id, "-dirty" for uncommitted changes; "unknown" outside a
// repository).
const char* BuildId();
