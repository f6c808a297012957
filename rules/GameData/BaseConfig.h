#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/GameData/TableReader.h"

// A loaded design table: read once from its asset, then shared read-only.
class DesignTable {
 public:
  virtual ~DesignTable() = default;
  // Fills the table from the asset's root object; throws TableError naming the asset, row and field.
  virtual void Read(const TableReader& root) = 0;
};

// First row matching pred, in table order; nullptr when none does.
template <class T, class Pred>
const T* FirstOrNull(const std::vector<T>& rows, Pred&& pred) {
  for (const T& row : rows)
    if (pred(row)) return &row;
  return nullptr;
}

// For each id in order, the first row with that `id`; nullptr where none has it. Repeated ids repeat their row.
template <class T>
std::vector<const T*> RowsByIds(const std::vector<T>& rows, const std::vector<int>& ids) {
  std::vector<const T*> out;
  out.reserve(ids.size());
  for (int id : ids) out.push_back(FirstOrNull(rows, [&](const T& row) { return row.id == id; }));
  return out;
}

// A table asset holding one array `items` of rows, in the order authored. Derived tables read further arrays in
// ReadMore.
template <class T>
class BaseConfig : public DesignTable {
 public:
  std::vector<T> items;

  // The first row, for tables that hold a single settings row.
  const T& FirstOnlyConfig() const {
    if (items.empty()) throw std::out_of_range("the table has no rows");
    return items.front();
  }

  void Read(const TableReader& root) final {
    items = root.Rows("items", &T::Read);
    ReadMore(root);
  }

 protected:
  virtual void ReadMore(const TableReader&) {}
};
