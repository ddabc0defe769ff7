/// Tells an object from a later one at the same address, so that the host never draws a stale upload.
#pragma once

#include <memory>

namespace shelfwise {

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

}  // namespace shelfwise
