/// Which paths through the game an input took. Only code built with SHELFWISE_FUZZ reports its steps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace shelfwise::fuzz {

class Coverage {
 public:
  static constexpr std::size_t kEdges = 1 << 17;

  /// Forgets the steps taken so far.
  static void BeginInput();
  /// Whether, since `BeginInput`, an edge was taken for the first time or a new order of magnitude of times.
  bool TakeNews();
  int EdgesSeen() const { return edgesSeen; }

 private:
  /// For each edge, a bit for each power of two of times that an input has taken it.
  std::array<std::uint8_t, kEdges> seen{};
  int edgesSeen = 0;
};

}  // namespace shelfwise::fuzz
