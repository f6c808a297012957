/*
 * Defines the per-level values of each skill type and the tables that hold them. Each skill pairs
 * a row struct, which parses its own fields, with a small table class derived from the
 * SkillDataConfig template. The template does the shared work: it reads the items array, fills in
 * the level and keeps the rows as shared pointers to const. Code that does not know the skill type
 * works through ISkillDataConfig, where Items() hands out the same rows as base pointers.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/Data/GameEnums.h"
#include "rules/GameData/BaseConfig.h"

// One level row of a skill; the concrete row types add the skill's values.
struct SkillDataConfigItem {
  // Filled by the table template, not by the row's own Read, so a row parsed on its own keeps 0.
  int skillLevel = 0;
  // Lets a row be destroyed through a base pointer and lets a user of Items() recover the concrete
  // row with dynamic_cast.
  virtual ~SkillDataConfigItem() = default;
};

struct FreezeSkillDataConfigItem : SkillDataConfigItem {
  float freezeDamagePercent = 0;
  float freezeDuration = 0;
  static FreezeSkillDataConfigItem Read(const TableReader& r);
};

struct MeteorSkillDataConfigItem : SkillDataConfigItem {
  int meteorCount = 0;
  float meteorDamagePercent = 0;
  float meteorRange = 0;
  float meteorHitRate = 0;
  int meteorHitDelay = 0;  // milliseconds between meteors
  static MeteorSkillDataConfigItem Read(const TableReader& r);
};

struct MoraleSkillDataConfigItem : SkillDataConfigItem {
  float moraleScalePercent = 0;
  static MoraleSkillDataConfigItem Read(const TableReader& r);
};

struct BuffSkillDataConfigItem : SkillDataConfigItem {
  float buffScalePercent = 0;
  static BuffSkillDataConfigItem Read(const TableReader& r);
};

struct DecoySkillDataConfigItem : SkillDataConfigItem {
  float decoyHealthPercent = 0;
  static DecoySkillDataConfigItem Read(const TableReader& r);
};

struct RecoverSkillDataConfigItem : SkillDataConfigItem {
  float recoverPercent = 0;
  static RecoverSkillDataConfigItem Read(const TableReader& r);
};

struct PushSkillDataConfigItem : SkillDataConfigItem {
  float pushDistance = 0;
  float pushDuration = 0;
  float pushDamagePercent = 0;
  static PushSkillDataConfigItem Read(const TableReader& r);
};

struct ShockSkillDataConfigItem : SkillDataConfigItem {
  float shockDamagePercent = 0;
  float shockRange = 0;
  static ShockSkillDataConfigItem Read(const TableReader& r);
};

using SkillRows = std::vector<std::shared_ptr<const SkillDataConfigItem>>;

// A skill-level table asset; its rows outlive the asset once taken through Items().
class ISkillDataConfig : public DesignTable {
 public:
  // A new array holding the same rows, in table order.
  virtual SkillRows Items() const = 0;
};

// T must derive from SkillDataConfigItem and offer a static Read(const TableReader&), because the
// template sets skillLevel on it and converts its pointers to the base type.
template <class T>
class SkillDataConfig : public ISkillDataConfig {
 public:
  // Rows with their concrete type, for code that knows the skill; const because they may be shared
  // with arrays returned by Items().
  std::vector<std::shared_ptr<const T>> items;

  // Each pointer is converted to the base type and shares ownership, so a returned row stays alive
  // even if a later Read replaces this table's items.
  SkillRows Items() const override { return SkillRows(items.begin(), items.end()); }
  // Final, so every skill table loads the same way and a subclass only chooses the row type.
  void Read(const TableReader& root) final {
    auto rows = root.Rows("items", [](const TableReader& r) {
      // The row is created non-const so that the level can still be written; the return below then
      // turns it into a pointer to const.
      auto row = std::make_shared<T>(T::Read(r));
      row->skillLevel = r.Int("skillLevel");
      return std::shared_ptr<const T>(std::move(row));
    });
    // Assigned only after all rows were parsed: if one throws, the earlier items stay as they
    // were.
    items = std::move(rows);
  }
};

class FreezeSkillDataConfig : public SkillDataConfig<FreezeSkillDataConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.FreezeSkillDataConfig";
};
class MeteorSkillDataConfig : public SkillDataConfig<MeteorSkillDataConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.MeteorSkillDataConfig";
};
class MoraleSkillDataConfig : public SkillDataConfig<MoraleSkillDataConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.MoraleSkillDataConfig";
};
class BuffSkillDataConfig : public SkillDataConfig<BuffSkillDataConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.BuffSkillDataConfig";
};
class DecoySkillDataConfig : public SkillDataConfig<DecoySkillDataConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.DecoySkillDataConfig";
};
class RecoverSkillDataConfig : public SkillDataConfig<RecoverSkillDataConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.RecoverSkillDataConfig";
};
class PushSkillDataConfig : public SkillDataConfig<PushSkillDataConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.PushSkillDataConfig";
};
class ShockSkillDataConfig : public SkillDataConfig<ShockSkillDataConfigItem> {
 public:
  static constexpr const char* AssetKey = "GameData.ShockSkillDataConfig";
};

// A new, unread table of that skill type.
std::unique_ptr<ISkillDataConfig> CreateSkillDataConfig(SkillType type);
