/*
 * Loads SVG pictures, keeps them in a library for the run, and makes pixels of them on demand.
 * `Load` and `Recolored` look in the library first and add what is new through `Keep`, which gives
 * each source its own id. `Rasterize` uses that id with a pixel width as the key in the shared
 * atlas, so a picture is drawn again only for a width the atlas does not hold.
 */
#include "engine/graphics/picture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "engine/graphics/atlas.h"
#include "engine/graphics/svg_rasterizer.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/service.h"

namespace shelfwise {
namespace {

constexpr float kLongestSide = 2048;  // Pixels: what every device's textures can hold.

/// The first four numbers of an attribute of the root element; those that are missing are 0.
std::array<float, 4> RootNumbers(std::string_view svg, std::string_view attribute) {
  std::array<float, 4> numbers{};
  std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
  root = root.substr(0, root.find('>'));
  const std::string name = std::string(attribute) + '=';
  // A match counts only after white space, so `width=` is not found inside `stroke-width=`. The
  // root starts with `<svg`, so a match always has a character before it.
  std::size_t at = root.find(name);
  while (at != std::string_view::npos && root[at - 1] > ' ') at = root.find(name, at + 1);
  if (at == std::string_view::npos) return numbers;

  // The extra 1 steps over the opening quote. Reading ends at the first thing that is no number:
  // "24px" gives 24, then zeros.
  std::string_view rest = root.substr(std::min(at + name.size() + 1, root.size()));
  for (float& number : numbers) {
    rest.remove_prefix(std::min(rest.find_first_not_of(" ,"), rest.size()));
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc()) break;
    rest.remove_prefix(end - rest.data());
  }
  return numbers;
}

Vec2 DeclaredSize(std::string_view svg) {
  // Unless both sides are given and positive, the last two numbers of the `viewBox` serve: "0 0 24
  // 16" means 24 by 16.
  const Vec2 size{RootNumbers(svg, "width")[0], RootNumbers(svg, "height")[0]};
  if (size.x > 0 && size.y > 0) return size;
  const auto viewBox = RootNumbers(svg, "viewBox");
  return {viewBox[2], viewBox[3]};
}

std::string HexName(Color color) {
  const std::uint32_t packed = color.Packed();
  // Red is in the lowest byte and alpha is dropped: 0xFF0080FF becomes "#ff8000".
  return fmt::format("#{:02x}{:02x}{:02x}", packed & 0xFF, packed >> 8 & 0xFF, packed >> 16 & 0xFF);
}

}  // namespace

struct Picture::Source {
  std::string path;
  std::string svg;
  Vec2 size;
  Insets borders;
  std::uint32_t id = 0;
};

/// The pictures of this run, by path and recolouring; an empty one for each path that failed.
struct Picture::Library {
  std::map<std::string, Picture, std::less<>> pictures;

  static Library& Get() {
    static const RunLocal<Library> library;
    return *library;
  }

  Picture Keep(std::string key, Source source) {
    // Both callers come here only after a failed look-up and nothing is ever removed, so the map
    // grows with each call and its size is an unused id. Removing entries would let two pictures
    // share pixels in the atlas.
    source.id = static_cast<std::uint32_t>(pictures.size());
    return pictures[std::move(key)] = Picture(std::make_shared<const Source>(std::move(source)));
  }
};

Picture Picture::Load(std::string_view path) {
  if (path.empty()) return {};
  Library& library = Library::Get();
  if (const auto known = library.pictures.find(path); known != library.pictures.end()) return known->second;

  const std::string key(path);
  if (const std::optional<std::string> svg = Resources::Read(key + ".svg")) {
    const Vec2 size = DeclaredSize(*svg);
    const auto [left, top, right, bottom] = RootNumbers(*svg, "data-slice");
    if (size.x > 0 && size.y > 0 && std::isfinite(size.x + size.y)) {
      return library.Keep(key, {key, *svg, size, {left, top, right, bottom}});
    }
    Log::Error("The picture '{}' is not an SVG with a size", path);
  }
  // Stores an empty picture, so that a failed path is neither read nor logged again.
  return library.pictures[key];
}

const std::string& Picture::Path() const {
  static const std::string kNone;
  return source ? source->path : kNone;
}

Vec2 Picture::Size() const { return source ? source->size : Vec2(0); }
Insets Picture::Borders() const { return source ? source->borders : Insets{}; }

Picture Picture::Recolored(std::span<const ColorSwap> swaps) const {
  if (!source) return {};
  std::map<std::string, std::string> names;
  // The key holds the source's id and then the swaps in the order given, such as
  // "#7#ff0000#00ff00"; the same swaps in another order make a separate entry.
  std::string key = fmt::format("#{}", source->id);
  for (const ColorSwap& swap : swaps) {
    names[HexName(swap.from)] = HexName(swap.to);
    key += HexName(swap.from) + HexName(swap.to);
  }
  Library& library = Library::Get();
  if (const auto known = library.pictures.find(key); known != library.pictures.end()) return known->second;

  Source copy = *source;
  constexpr std::size_t kNameLength = std::string_view("#rrggbb").size();
  // The search goes on behind the '#' just handled, so swaps do not chain: with red to green and
  // green to blue, what was red ends up green.
  for (std::size_t at = copy.svg.find('#'); at != std::string::npos; at = copy.svg.find('#', at + 1)) {
    const auto swap = names.find(copy.svg.substr(at, kNameLength));
    if (swap != names.end()) copy.svg.replace(at, kNameLength, swap->second);
  }
  return library.Keep(std::move(key), std::move(copy));
}

TextureRegion Picture::Rasterize(float pixelsPerUnit) const {
  if (!source) return {};
  const Vec2 size = source->size;
  // The width at which the longer side reaches the limit: a picture of 100 by 200 may be 1024
  // wide. The limit is applied again after `SizeStep`, whose result could pass it.
  const float widest = std::max(1.0F, kLongestSide * size.x / std::max(size.x, size.y));
  const int width = std::min(Atlas::SizeStep(std::min(widest, size.x * pixelsPerUnit)), static_cast<int>(widest));

  Atlas& atlas = Atlas::Shared();
  const Atlas::Key key{Atlas::Key::Kind::Picture, source->id, width};
  const Atlas::Entry* entry = atlas.Find(key);
  if (!entry) {
    const Texture bitmap = ToTexture(width);
    // The last row of pixels is only partly covered when the height is not whole.
    const float covered = size.y * static_cast<float>(width) / size.x / static_cast<float>(std::max(bitmap.height, 1));
    // The box leaves out the uncovered part at the bottom: a picture of 3 by 2 drawn 4 wide is
    // 2.67 high, so in a bitmap of 3 rows the box starts at about 0.11.
    entry = &atlas.Add(key, bitmap, {{0, std::max(0.0F, 1 - covered)}, {1, 1}});
  }
  return {entry->region.texture, entry->region.At(entry->box.min), entry->region.topRight};
}

Texture Picture::ToTexture(int width) const {
  if (!source) return {};
  Texture texture = Service<SvgRasterizer>().Rasterize(source->svg, width);
  if (texture.pixels.empty()) Log::Error("The picture '{}' cannot be drawn", source->path);
  return texture;
}

}  // namespace shelfwise
