/// Pixels that the engine keeps and the host uploads when it first draws them or finds them changed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace shelfwise {

/// Tells an object from a later one at the same address, so that the host never draws a stale upload.
class Identity {
 public:
  Identity() = default;
  Identity(const Identity&) {}
  Identity& operator=(const Identity&) {
    token = std::make_shared<char>();
    return *this;
  }

  /// Expires with the object, or when the object is assigned to.
  std::weak_ptr<const void> Watch() const { return token; }

 private:
  std::shared_ptr<char> token = std::make_shared<char>();
};

struct Texture {
  int width = 0;
  int height = 0;
  /// Premultiplied r, g, b, a bytes; the first row is the top one and has v = 0.
  std::vector<std::uint32_t> pixels;
  /// Whoever changes the pixels raises this.
  std::uint64_t version = 1;
  bool repeats = false;
  Identity identity;
};

}  // namespace shelfwise
