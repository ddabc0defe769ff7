#include "engine/random.h"

#include "engine/player.h"

namespace shelfwise {
namespace {

struct SharedRandom {
  Random generator{Player::Current().Settings().seed};
};
const RunLocal<SharedRandom> shared;

}  // namespace

Random& Random::Shared() { return shared->generator; }

std::uint64_t Random::Next() {
  // A counter with an odd step, scrambled until every bit depends on every other.
  std::uint64_t z = state += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

}  // namespace shelfwise
