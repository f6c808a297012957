#pragma once
#include "engine/core/Component.h"

// The store page's pack slots. The page shows or hides each and hands it its pack; what a slot shows and sells is
// the slot's own business, built with the store slots.
class StorePackSlot : public engine::Component {
 protected:
  bool WantsUpdate() const override { return false; }
};

class HeroPackSlot : public StorePackSlot {
 public:
  void SetData() {}
};

class SmallMonsterEventPackSlot : public StorePackSlot {
 public:
  void SetData() {}
};

class BigMonsterEventPackSlot : public StorePackSlot {
 public:
  void SetData() {}
};

class GameSpeedPackSlot : public StorePackSlot {
 public:
  void SetData() {}
};

class SkipAdsPack : public StorePackSlot {
 public:
  void SetData() {}
};

// A resource pack of the shop table, by id.
class ResourcePackSlot : public StorePackSlot {
 public:
  void SetData(int id) { packId = id; }
  int PackId() const { return packId; }

 private:
  int packId = 0;
};
