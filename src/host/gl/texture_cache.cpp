/*
 * Mirrors engine textures in the driver, keyed by address and uploaded again when the version
 * differs. DropExpired forgets dead textures, so a new one at the same address isn't mistaken for
 * the old.
 */
#include "host/gl/texture_cache.h"

namespace shelfwise {

void TextureCache::Bind(const Texture& texture) {
  const auto [entry, isNew] = copies.try_emplace(&texture);
  Copy& copy = entry->second;
  glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
  // Filters and wrapping are also set below, so a change to `repeats` shows only with a new
  // version.
  if (!isNew && copy.version == texture.version) return;

  copy.original = texture.identity.Watch();
  copy.version = texture.version;
  const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels.data());
}

void TextureCache::DropExpired() {
  std::erase_if(copies, [](const auto& entry) { return entry.second.original.expired(); });
}

}  // namespace shelfwise
