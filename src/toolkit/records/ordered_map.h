/// A map with text keys that remembers the order in which they were added, as stored records do.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace shelfwise {

/// A look-up takes constant time, however many entries a stored record brings. A reference to a value stays good while
/// others are added.
template <class T>
class OrderedMap {
 public:
  using Entry = std::pair<const std::string, T>;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& other) : entries(other.entries) { IndexAll(); }
  OrderedMap(OrderedMap&& other) noexcept : entries(std::move(other.entries)), index(std::move(other.index)) {
    other.Clear();
  }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) *this = OrderedMap(other);
    return *this;
  }
  OrderedMap& operator=(OrderedMap&& other) noexcept {
    if (this != &other) {
      entries = std::move(other.entries);
      index = std::move(other.index);
      other.Clear();
    }
    return *this;
  }
  ~OrderedMap() = default;

  /// The key's value, or null.
  const T* Find(std::string_view key) const {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
  }
  T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  /// The key's value, added last as `T(args...)` when it is absent.
  template <class... Args>
  T& FindOrAdd(std::string_view key, const Args&... args) {
    if (T* value = Find(key)) return *value;
    Entry& added = entries.emplace_back(std::piecewise_construct, std::tie(key), std::tie(args...));
    index.emplace(added.first, &added.second);
    return added.second;
  }
  T& operator[](std::string_view key) { return FindOrAdd(key); }

  int Count() const { return static_cast<int>(entries.size()); }
  bool IsEmpty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  void IndexAll() {
    index.clear();
    for (Entry& entry : entries) index.emplace(entry.first, &entry.second);
  }
  void Clear() {
    entries.clear();
    index.clear();
  }

  std::list<Entry> entries;
  /// Views the keys in `entries`, whose nodes never move.
  std::unordered_map<std::string_view, T*> index;
};

}  // namespace shelfwise
