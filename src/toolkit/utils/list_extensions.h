/// Random draws from a list, safe on any thread.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "toolkit/utils/thread_safe_random.h"

namespace shelfwise {

class ListExtensions {
 public:
  /// Raises `std::out_of_range` for an empty list.
  template <class T>
  static T Random(const std::vector<T>& list) {
    return list.at(IndexBelow(list.size()));
  }

  /// `countRandom` distinct elements that are not in `ignoreList`, in the order drawn; none when all are ignored.
  /// Raises `std::invalid_argument` when the list is too short, and `std::out_of_range` when ignoring leaves some
  /// elements but too few.
  template <class T>
  static std::vector<T> Randoms(const std::vector<T>& list, int countRandom, const std::vector<T>& ignoreList = {}) {
    if (std::cmp_less(list.size(), countRandom)) throw std::invalid_argument("The list has too few elements to draw");
    std::vector<T> pool = list;
    for (const T& ignored : ignoreList) std::erase(pool, ignored);

    std::vector<T> drawn;
    if (pool.empty()) return drawn;
    for (int i = 0; i < countRandom; ++i) {
      const int index = IndexBelow(pool.size());
      drawn.push_back(pool.at(index));
      pool.erase(pool.begin() + index);
    }
    return drawn;
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (std::size_t count = list.size(); count > 1; --count) std::swap(list[IndexBelow(count)], list[count - 1]);
  }

 private:
  static int IndexBelow(std::size_t count) {
    return ThreadSafeRandom::ThisThreadsRandom().Range(0, static_cast<int>(count));
  }
};

}  // namespace shelfwise
