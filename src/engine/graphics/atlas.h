/// Packs the pixels of pictures and glyphs into a few shared textures, so that they draw in few calls.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/graphics/texture_region.h"

namespace shelfwise {

/// Everything in it can be made again, so memory is bounded simply: when it has grown too large, it starts over.
class Atlas {
 public:
  /// Names one thing at one size.
  struct Key {
    enum class Kind : std::uint8_t { Picture, Glyph, Solid };
    Kind kind = Kind::Solid;
    std::uint32_t id = 0;
    int size = 0;
    int variant = 0;
    bool operator==(const Key&) const = default;
  };

  struct Entry {
    TextureRegion region;
    Rect box;  ///< Whatever the maker wants kept with the pixels: a glyph's place beside the pen.
  };

  static constexpr int kPageSize = 1536;
  static constexpr std::size_t kBudgetPixels = std::size_t{3} * kPageSize * kPageSize;

  /// The atlas of this run.
  static Atlas& Shared();
  /// Rounds a size in pixels up to one of a few steps an octave, so that near sizes share their pixels.
  static int SizeStep(float pixels);

  const Entry* Find(const Key& key) const;
  const Entry& Add(const Key& key, const Texture& bitmap, Rect box = {});
  /// Opaque white, so that plain colour draws in the same call as the pictures around it.
  TextureRegion Solid();

  /// Starts over when the budget is spent. Ends the life of every region, so call it only between drawings.
  void Trim();
  std::size_t PixelCount() const;

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  /// A strip of a page that fills from left to right.
  struct Strip {
    Texture* page;
    int x;
    int y;
    int height;
  };

  Texture& NewTexture(int width, int height);
  Strip& StripFor(int width, int height);

  std::unordered_map<Key, Entry, KeyHash> entries;
  std::deque<Texture> textures;  ///< Never shrinks: the host knows a texture by its address.
  std::size_t texturesInUse = 0;
  std::vector<Strip> strips;
  Texture* openPage = nullptr;
  int openPageTop = 0;
  std::size_t pixelsAfterRefill = 0;
  bool refilling = false;
};

}  // namespace shelfwise
