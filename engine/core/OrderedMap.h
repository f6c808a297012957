#pragma once
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// Map that enumerates in insertion order; assigning to an existing key keeps its place. Saved records and
// first-match rules depend on this order.
template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> init) {
    for (auto& kv : init) Set(kv.first, kv.second);
  }

  iterator begin() { return items.begin(); }
  iterator end() { return items.end(); }
  const_iterator begin() const { return items.begin(); }
  const_iterator end() const { return items.end(); }
  std::size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
  void clear() {
    items.clear();
    index.clear();
  }

  bool Contains(const K& key) const { return Find(key) != nullptr; }
  // Inserts at the end, or replaces in place.
  void Set(const K& key, V value) {
    if (auto it = index.find(key); it != index.end()) {
      items[it->second].second = std::move(value);
      return;
    }
    index.emplace(key, items.size());
    items.emplace_back(key, std::move(value));
  }
  // Adds only when missing; returns whether it added.
  bool TryAdd(const K& key, V value) {
    if (Contains(key)) return false;
    Set(key, std::move(value));
    return true;
  }
  V& operator[](const K& key) {
    if (auto it = index.find(key); it != index.end()) return items[it->second].second;
    index.emplace(key, items.size());
    items.emplace_back(key, V{});
    return items.back().second;
  }
  V& at(const K& key) {
    auto it = index.find(key);
    if (it == index.end()) throw std::out_of_range("OrderedMap: missing key");
    return items[it->second].second;
  }
  const V& at(const K& key) const {
    auto it = index.find(key);
    if (it == index.end()) throw std::out_of_range("OrderedMap: missing key");
    return items[it->second].second;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  const V* Find(const K& key) const {
    // Small maps (the stat tables every fighting object reads each frame) are searched in place: a few adjacent
    // pairs cost less than walking the index's tree nodes.
    if (items.size() <= kScanLimit) {
      for (const auto& kv : items)
        if (!(kv.first < key) && !(key < kv.first)) return &kv.second;
      return nullptr;
    }
    auto it = index.find(key);
    return it == index.end() ? nullptr : &items[it->second].second;
  }
  bool TryGetValue(const K& key, V& out) const {
    if (const V* v = Find(key)) {
      out = *v;
      return true;
    }
    return false;
  }
  bool Remove(const K& key) {
    auto it = index.find(key);
    if (it == index.end()) return false;
    std::size_t pos = it->second;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(pos));
    index.erase(it);
    for (auto& [k, i] : index)
      if (i > pos) --i;
    return true;
  }
  std::vector<K> Keys() const {
    std::vector<K> out;
    out.reserve(items.size());
    for (auto& kv : items) out.push_back(kv.first);
    return out;
  }
  std::vector<V> Values() const {
    std::vector<V> out;
    out.reserve(items.size());
    for (auto& kv : items) out.push_back(kv.second);
    return out;
  }
  bool operator==(const OrderedMap& o) const { return items == o.items; }

 private:
  static constexpr std::size_t kScanLimit = 32;
  std::vector<value_type> items;
  std::map<K, std::size_t> index;
};

}  // namespace engine
