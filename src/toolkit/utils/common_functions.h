/// Small helpers for colours, vectors, layers, lists and dictionaries. Main thread only.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/color.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/random.h"

namespace shelfwise {

class SceneObject;

class CommonFunctions {
 public:
  /// Colours what stands in square brackets.
  static std::string HighlightText(std::string_view text, std::string_view color);
  static void SetRootThenDontDestroy(SceneObject& object);
  static bool IsInLayerMask(const SceneObject& object, std::uint32_t mask);

  static Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
  static Color SetColorKeepAlpha(Color color, Color newColor) { return newColor.WithAlpha(color.a); }
  static Vec3 SetX(Vec3 vector, float value) { return {value, vector.y, vector.z}; }
  static Vec3 SetY(Vec3 vector, float value) { return {vector.x, value, vector.z}; }
  static Vec3 SetZ(Vec3 vector, float value) { return {vector.x, vector.y, value}; }
  static Vec3 YToZ(Vec2 vector) { return {vector.x, 0, vector.y}; }
  /// The degrees between the two, taken from 360 when `to` points to the left.
  static float GetAngle360(Vec3 from, Vec3 to);

  /// The element at `index` or the nearest to it; `fallback` for an empty list.
  template <class List, class T = typename List::value_type>
  static T GetIndexOrHighest(const List& list, int index, bool showError = false,
                             std::type_identity_t<T> fallback = {}) {
    const int count = static_cast<int>(list.size());
    if (showError && (index < 0 || index >= count)) Log::Error("Error: array out of bound, index {}", index);
    return count == 0 ? fallback : list[std::clamp(index, 0, count - 1)];
  }

  template <class List>
  static auto GetArrayStartAtOne(const List& list, int id) {
    return GetIndexOrHighest(list, id - 1, true);
  }

  /// The key's value, or an empty one.
  template <class Map>
  static typename Map::mapped_type GetDict(const Map& dictionary, const typename Map::key_type& key,
                                           bool showError = false) {
    if (const auto entry = dictionary.find(key); entry != dictionary.end()) return entry->second;
    if (showError) Log::Error("Error: dictionary does not contain index {}", key);
    return {};
  }

  /// Raises `std::out_of_range` for an empty list.
  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    return list.at(Random::Shared().Range(0, static_cast<int>(list.size())));
  }

  template <class List>
  static void LogElements(const List& list) {
    Log::Info("Begin List");
    for (const auto& element : list) Log::Info("{}", element);
  }

  template <class T>
  static void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list.at(i), list.at(j));
  }

  template <class T>
  static void Shuffle(std::vector<T>& list, Random& rnd) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) Swap(list, i, rnd.Range(i, count));
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Random rnd(static_cast<std::uint64_t>(Random::Shared().Value() * kShuffleSeeds));
    Shuffle(list, rnd);
  }

  /// A dictionary's pairs in random order.
  template <class Map, class Pair = std::pair<typename Map::key_type, typename Map::mapped_type>>
  static std::vector<Pair> Shuffle(const Map& dictionary) {
    std::vector<Pair> pairs(dictionary.begin(), dictionary.end());
    Shuffle(pairs);
    return pairs;
  }

 private:
  static constexpr float kShuffleSeeds = 1'000'000;
};

}  // namespace shelfwise
