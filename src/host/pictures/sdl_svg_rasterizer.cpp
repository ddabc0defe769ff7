#include "host/pictures/sdl_svg_rasterizer.h"

#include <SDL_image.h>

#include <memory>

namespace shelfwise {

Texture SdlSvgRasterizer::Rasterize(std::string_view svg, int width) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
  if (!stream) return {};
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream.get(), width, 0),
                                                                         SDL_FreeSurface);
  if (!surface) return {};

  // The library rounds its size up, which can add an empty column.
  Texture texture{.width = std::min(width, surface->w), .height = surface->h};
  texture.pixels.resize(static_cast<std::size_t>(texture.width) * texture.height);
  // Premultiplying treats the three colour bytes alike, so naming the order that SDL supports is harmless.
  SDL_PremultiplyAlpha(texture.width, texture.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                       SDL_PIXELFORMAT_ARGB8888, texture.pixels.data(),
                       texture.width * static_cast<int>(sizeof(std::uint32_t)));
  return texture;
}

}  // namespace shelfwise
