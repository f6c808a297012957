#pragma once
#include <functional>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "popups/Mission/HeroItemViewMission.h"

// A list of pooled hero cells under one container: cells are taken from the pool without waiting and given back
// to it when the list lets them go, so reopening a popup or rebuilding a row reuses the same cells.
class MissionHeroCells {
 public:
  using Ready = std::function<void(HeroItemViewMission&)>;

  explicit MissionHeroCells(engine::Handle<engine::Transform> container = {}) : container(container) {}
  void SetContainer(engine::Handle<engine::Transform> parent) { container = parent; }

  // Takes a cell for the hero from the pool; `ready` initialises it once it is in the list. A request made before
  // the last Clear is dropped when its cell arrives (the cell goes back).
  void Add(engine::CancellationToken ownerDestroyed, Ready ready);
  // Gives the first cell of that hero back; false when there is none.
  bool Remove(int heroId);
  void Clear();
  HeroItemViewMission* Find(int heroId) const;
  const std::vector<engine::Handle<HeroItemViewMission>>& Cells() const { return cells; }

 private:
  engine::Task<void> Spawn(engine::CancellationToken token, Ready ready);

  engine::Handle<engine::Transform> container;
  std::vector<engine::Handle<HeroItemViewMission>> cells;
  engine::CancellationSource requests;
  bool requesting = false;  // `requests` is linked to the owner and not cancelled
};
