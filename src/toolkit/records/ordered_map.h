/// A map with text keys that remembers the order in which they were added, as stored records do.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace shelfwise {

/// Meant for small maps: a look-up walks the entries. A reference to a value stays good while others are added.
template <class T>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, T>;

  /// The key's value, or null.
  const T* Find(std::string_view key) const {
    for (const Entry& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  /// The key's value, added last as `T(args...)` when it is absent.
  template <class... Args>
  T& FindOrAdd(std::string_view key, const Args&... args) {
    if (T* value = Find(key)) return *value;
    return entries.emplace_back(std::piecewise_construct, std::tie(key), std::tie(args...)).second;
  }
  T& operator[](std::string_view key) { return FindOrAdd(key); }

  int Count() const { return static_cast<int>(entries.size()); }
  bool IsEmpty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::list<Entry> entries;
};

}  // namespace shelfwise
