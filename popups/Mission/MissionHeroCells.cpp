#include "popups/Mission/MissionHeroCells.h"

#include <algorithm>
#include <string>

#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/Constants.h"

void MissionHeroCells::Add(engine::CancellationToken ownerDestroyed, Ready ready) {
  if (!requesting) requests = engine::CancellationSource::CreateLinked(ownerDestroyed, {});
  requesting = true;
  Spawn(requests.Token(), std::move(ready)).Forget();
}

engine::Task<void> MissionHeroCells::Spawn(engine::CancellationToken token, Ready ready) {
  HeroItemViewMission::RegisterTemplate();
  engine::GameObject* object =
      co_await PoolManager::Instance()->Get(std::string(Constants::MISSION_HERO_ITEM_KEY), token);
  auto* cell = object->GetComponent<HeroItemViewMission>();
  if (token.IsCancellationRequested() || !cell || !container) {
    PoolManager::Instance()->Remove(object);
    co_return;
  }
  object->transform()->SetParent(container.Get(), false);
  object->transform()->localScale = engine::Vector3::one();
  cells.emplace_back(cell);
  ready(*cell);
}

bool MissionHeroCells::Remove(int heroId) {
  auto found =
      std::find_if(cells.begin(), cells.end(), [&](const auto& cell) { return cell && cell->GetHeroId() == heroId; });
  if (found == cells.end()) return false;
  if (*found) PoolManager::Instance()->Remove((*found)->gameObject());
  cells.erase(found);
  return true;
}

void MissionHeroCells::Clear() {
  requests.Cancel();
  requesting = false;
  for (const auto& cell : cells)
    if (cell) PoolManager::Instance()->Remove(cell->gameObject());
  cells.clear();
}

HeroItemViewMission* MissionHeroCells::Find(int heroId) const {
  for (const auto& cell : cells)
    if (cell && cell->GetHeroId() == heroId) return cell.Get();
  return nullptr;
}
