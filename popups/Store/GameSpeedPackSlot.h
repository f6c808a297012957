#pragma once
#include "engine/ui/CanvasGroup.h"
#include "popups/Store/StoreItemSlot.h"

// The permanent game-speed pack. The store grants it (and announces the store and speed changes).
class GameSpeedPackSlot : public StoreItemSlot {
 public:
  void SetData();
  void PurchaseOnClick() override;
};

// The store's hero pack (700), which the store never offers: it hides itself.
class HeroPackSlot : public StoreItemSlot {
 public:
  engine::Handle<engine::CanvasGroup> canvasGroup;

  void SetData();
  void PurchaseOnClick() override;
};
