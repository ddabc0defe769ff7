/// Textured quads in drawing order, batched: what canvases and particles hand to the host.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/math.h"

namespace shelfwise {

struct QuadVertex {
  Vec3 position;  ///< Screen pixels or world units, as the list's owner says.
  Vec2 uv;
  std::uint32_t color = 0xFFFFFFFF;  ///< `Color::Packed`, straight alpha.
};

/// `Opaque` ignores alpha and is the cheapest: use it for backdrops.
enum class Blend { Alpha, Additive, Opaque };

/// A rounded rectangle of the screen, in pixels, that a batch leaves undrawn.
struct Hole {
  Rect rect;
  float radius = 0;
  float feather = 1;
  bool operator==(const Hole&) const = default;
};

/// What consecutive quads must share to be drawn in one call.
struct QuadStyle {
  static constexpr int kMaxHoles = 4;

  const Texture* texture = nullptr;  ///< None draws the plain colour.
  Blend blend = Blend::Alpha;
  std::optional<Rect> clip;  ///< Screen pixels.
  std::array<Hole, kMaxHoles> holes{};
  int holeCount = 0;
  int sortOrder = 0;  ///< Of the canvas the quads come from.
  bool operator==(const QuadStyle&) const = default;
};

struct QuadList {
  struct Batch {
    QuadStyle style;
    int firstQuad = 0;
    int quadCount = 0;
  };

  std::vector<QuadVertex> vertices;  ///< Four a quad, in order around it.
  std::vector<Batch> batches;

  void Add(const QuadStyle& style, const std::array<QuadVertex, 4>& corners) {
    if (batches.empty() || batches.back().style != style) {
      batches.push_back({style, static_cast<int>(vertices.size() / 4), 0});
    }
    ++batches.back().quadCount;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
  }

  /// Keeps the memory, so that refilling allocates nothing.
  void Clear() {
    vertices.clear();
    batches.clear();
  }
};

}  // namespace shelfwise
