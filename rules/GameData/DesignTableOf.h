#pragma once
#include <stdexcept>
#include <string>

#include "rules/GameData/ConfigDataManager.h"

// The loaded design table of type T for the record rules; fails loudly when the tables are not loaded yet.
template <class T>
const T& DesignTableOf() {
  auto table = ConfigDataManager::Instance()->GetData<T>();
  if (!table) throw std::logic_error(std::string("design table not loaded: ") + T::AssetKey);
  return *table;
}
