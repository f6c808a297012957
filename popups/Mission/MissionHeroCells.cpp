#include "popups/Mission/MissionHeroCells.h"

#include <algorithm>
#include <string>

#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/Constants.h"
#include "engine/core/Scene.h"

namespace {

// Back to the pool; the pool goes with the screen, and a copy the screen's new pool does not know (it only
// deactivates it) would stay under the row for good, one more at each redraw after a screen change.
void GiveBack(engine::GameObject* cell, const engine::Transform* container) {
  PoolManager::Instance()->Remove(cell);
  if (cell->transform()->parent() == container) engine::Destroy(cell);
}

}  // namespace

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
  if (*found) GiveBack((*found)->gameObject(), container.Get());
  cells.erase(found);
  return true;
}

void MissionHeroCells::Clear() {
  requests.Cancel();
  requesting = false;
  for (const auto& cell : cells)
    if (cell) GiveBack(cell->gameObject(), container.Get());
  cells.clear();
}

HeroItemViewMission* MissionHeroCells::Find(int heroId) const {
  for (const auto& cell : cells)
    if (cell && cell->GetHeroId() == heroId) return cell.Get();
  return nullptr;
}
