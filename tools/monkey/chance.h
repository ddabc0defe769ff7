/// Ways to draw from a generator.
#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/random.h"

namespace shelfwise {

inline bool OneIn(Random& random, int times) { return random.Range(0, times) == 0; }

/// `choices` is not empty.
template <class Choices>
auto Pick(Random& random, const Choices& choices) {
  return *std::next(std::begin(choices), random.Range(0, static_cast<int>(std::size(choices))));
}

template <class T>
T Pick(Random& random, std::initializer_list<T> choices) {
  return Pick<std::initializer_list<T>>(random, choices);
}

/// One of `choices`, each as likely as its `weight` says.
template <class Choices>
const auto& PickByWeight(Random& random, const Choices& choices) {
  int total = 0;
  for (const auto& choice : choices) total += choice.weight;
  int ticket = random.Range(0, total);
  auto choice = std::begin(choices);
  while ((ticket -= choice->weight) >= 0) ++choice;
  return *choice;
}

}  // namespace shelfwise
