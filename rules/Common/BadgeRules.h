#pragma once
#include <algorithm>
#include <vector>

#include "core/Data/GameEnums.h"
#include "core/Utilities/Notification/NotificationCenter.h"

// Whether a list of tab marks holds a tab: UserInfo::ClickedTab (tabs ever opened) or ClickedTabSession (tabs opened
// since the home screen was last shown).
inline bool HoldsTab(const std::vector<int>& tabs, BadgeType tab) {
  return std::find(tabs.begin(), tabs.end(), static_cast<int>(tab)) != tabs.end();
}

// Red dots are posted as 1 (shown) or 0 (hidden).
inline void PostBadgeFlag(BadgeType type, bool shown) { NotificationCenter::Instance().PostBadge(type, shown ? 1 : 0); }
