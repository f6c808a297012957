#pragma once
#include <string_view>

// A page announces its localized title ("UpdateTitleUI"); the host screen shows it.
void PostPageTitle(std::string_view titleKey);
