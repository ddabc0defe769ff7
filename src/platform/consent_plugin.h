/// The plug-in that reads the consent which the mediation SDK's form has stored on the device.
#pragma once

namespace shelfwise {

/// Either question may raise a `std::exception`.
class ConsentPlugin {
 public:
  virtual ~ConsentPlugin() = default;
  /// Whether the stored consent allows advertising.
  virtual bool CanShowAds() const = 0;
  /// Whether the user must be asked for consent.
  virtual bool IsGdpr() const = 0;
};

}  // namespace shelfwise
