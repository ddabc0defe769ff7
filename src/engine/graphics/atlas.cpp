/*
 * Places bitmaps in strips on shared pages and remembers where each went by key. `Add` finds room
 * through `StripFor`, which opens pages through `NewTexture`; large bitmaps take a texture of
 * their own. `Trim` empties everything at once, so callers look entries up again with `Find` and
 * add what is lacking.
 */
#include "engine/graphics/atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/run_local.h"

namespace shelfwise {
namespace {

constexpr int kMargin = 1;  // Around each entry, so that filtering never reads a neighbour.
constexpr int kLargestShared = Atlas::kPageSize / 3;
constexpr float kStepsPerOctave = 4;
constexpr int kStripHeightStep = 8;

const RunLocal<Atlas> sharedAtlas;

/// Copies the bitmap and repeats its edge into the margin, so that tiles and slices meet without a seam.
void CopyWithMargin(const Texture& bitmap, Texture& page, int left, int top) {
  for (int y = -kMargin; y < bitmap.height + kMargin; ++y) {
    // Rows above and below the bitmap read its first and last row, which also fills the corners of
    // the margin.
    const std::uint32_t* from = bitmap.pixels.data() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width;
    std::uint32_t* to = page.pixels.data() + (top + y) * page.width + left;
    std::fill_n(to - kMargin, kMargin, from[0]);
    std::copy_n(from, bitmap.width, to);
    std::fill_n(to + bitmap.width, kMargin, from[bitmap.width - 1]);
  }
  ++page.version;
}

}  // namespace

Atlas& Atlas::Shared() { return *sharedAtlas; }

// Sizes 20 and 22 both round up to step 18, which is 2^4.5 or about 22.6, and so give 23. Anything
// below 2 counts as 2.
int Atlas::SizeStep(float pixels) {
  const float step = std::ceil(std::log2(std::max(pixels, 2.0F)) * kStepsPerOctave);
  return static_cast<int>(std::ceil(std::exp2(step / kStepsPerOctave)));
}

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
  return std::size_t{key.id} << 32 ^ static_cast<std::size_t>(key.size) << 16 ^
         static_cast<std::size_t>(key.variant) << 2 ^ static_cast<std::size_t>(key.kind);
}

const Atlas::Entry* Atlas::Find(const Key& key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

const Atlas::Entry& Atlas::Add(const Key& key, const Texture& bitmap, Rect box) {
  Entry& entry = entries[key] = {.box = box};
  // The entry stays without a texture, so `Find` still succeeds and an empty bitmap is not made
  // again.
  if (bitmap.pixels.empty()) return entry;

  // Above 512 pixels a side. It needs no margin, having no neighbours.
  if (std::max(bitmap.width, bitmap.height) > kLargestShared) {
    Texture& own = NewTexture(bitmap.width, bitmap.height);
    own.pixels = bitmap.pixels;
    entry.region.texture = &own;
    return entry;
  }

  const int width = bitmap.width + 2 * kMargin;
  Strip& strip = StripFor(width, bitmap.height + 2 * kMargin);
  const int left = strip.x + kMargin;
  const int top = strip.y + kMargin;
  strip.x += width;
  CopyWithMargin(bitmap, *strip.page, left, top);
  const Vec2 pageSize(kPageSize);
  // The first corner lies on the bitmap's bottom edge and the second on its top. A 30 by 20 bitmap
  // at the page's origin gets (1, 21) and (31, 1), each over 1536, which leaves the margin out.
  entry.region = {strip.page, Vec2(left, top + bitmap.height) / pageSize, Vec2(left + bitmap.width, top) / pageSize};
  return entry;
}

TextureRegion Atlas::Solid() {
  const Key key{Key::Kind::Solid};
  if (const Entry* entry = Find(key)) return entry->region;
  return Add(key, {.width = 1, .height = 1, .pixels = {0xFFFFFFFF}}).region;
}

void Atlas::Trim() {
  // One picture of a very large screen may need more than the budget; starting over every frame would not help.
  if (std::exchange(refilling, false)) pixelsAfterRefill = PixelCount();
  // `pixelsAfterRefill` is the count at the first trim after starting over. If that was four
  // pages, the limit rises from three pages to eight.
  if (PixelCount() <= std::max(kBudgetPixels, 2 * pixelsAfterRefill)) return;

  // The textures shrink to one pixel but keep their addresses, and `NewTexture` hands them out
  // again.
  for (Texture& texture : textures) {
    texture.width = texture.height = 1;
    texture.pixels = std::vector<std::uint32_t>(1);
    ++texture.version;
  }
  entries.clear();
  strips.clear();
  texturesInUse = 0;
  openPage = nullptr;
  refilling = true;
}

std::size_t Atlas::PixelCount() const {
  std::size_t count = 0;
  for (std::size_t i = 0; i < texturesInUse; ++i) count += textures[i].pixels.size();
  return count;
}

Texture& Atlas::NewTexture(int width, int height) {
  // A deque that grows at its end does not move its elements, so pointers held by strips and
  // regions stay good.
  if (texturesInUse == textures.size()) textures.emplace_back();
  Texture& texture = textures[texturesInUse++];
  texture.width = width;
  texture.height = height;
  texture.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  ++texture.version;
  return texture;
}

Atlas::Strip& Atlas::StripFor(int width, int height) {
  // A height of 22 becomes 24 and accepts strips from 24 to 36 high, which limits the space wasted
  // above small bitmaps.
  height = (height + kStripHeightStep - 1) / kStripHeightStep * kStripHeightStep;
  for (Strip& strip : strips) {
    const bool suitsHeight = strip.height >= height && strip.height <= height * 3 / 2;
    if (suitsHeight && strip.x + width <= kPageSize) return strip;
  }
  // Older strips on the previous page can still fill up; only its unclaimed rows are given up.
  if (!openPage || openPageTop + height > kPageSize) {
    openPage = &NewTexture(kPageSize, kPageSize);
    openPageTop = 0;
  }
  strips.push_back({openPage, 0, openPageTop, height});
  openPageTop += height;
  // Good until the next strip is added, as the vector may then move.
  return strips.back();
}

}  // namespace shelfwise
