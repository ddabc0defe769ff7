/// What the consent facade asks of a consent platform.
#pragma once

#include <optional>
#include <string>

#include "engine/callback.h"
#include "platform/mediation_sdk.h"

namespace shelfwise {

// Unknown is the starting value of both enums, and stands until a client learns better.
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequirement {
  PrivacyOptionsRequirementStatus requirement = PrivacyOptionsRequirementStatus::Unknown;
  ConsentStatus consent = ConsentStatus::Unknown;

  // An unknown consent counts as not obtained: Required with Unknown gives true. An unknown
  // requirement gives false, whatever the consent.
  bool RequiredToShowForm() const {
    return requirement == PrivacyOptionsRequirementStatus::Required && consent != ConsentStatus::Obtained;
  }
};

// A default-constructed value means success, since the error alone decides and the message is not
// looked at.
struct ConsentCallbackData {
  std::optional<SdkError> FormError;
  std::string Message;

  bool HasError() const { return FormError.has_value(); }
};
using ConsentCallback = Callback<void(const ConsentCallbackData&)>;

/// Callbacks run on the main thread.
class IUmpClient : public Owner {
 public:
  // Do not wait on this callback: a client may leave it uncalled, as MaxUmpClient does.
  virtual void InitConsentRequest(ConsentCallback callback) = 0;
  virtual void LoadAndShowConsentFormIfRequired(ConsentCallback callback) = 0;
  virtual ConsentRequirement GetConsentRequirement() const = 0;
  virtual void ShowConsentForm(ConsentCallback callback) = 0;
  virtual void LoadConsentForm(ConsentCallback callback) = 0;
};

}  // namespace shelfwise
