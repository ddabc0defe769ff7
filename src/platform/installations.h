/// The service that tells one installation of the app from another.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace shelfwise {

class Installations {
 public:
  virtual ~Installations() = default;
  /// `done` is called later, on any thread; with none when the request failed.
  virtual void GetToken(bool forceRefresh, std::function<void(std::optional<std::string>)> done) = 0;
};

}  // namespace shelfwise
