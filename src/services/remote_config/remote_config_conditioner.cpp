/*
 * Reads the remote value once in the form that the value type asks for, then hands it to `Offer`,
 * which stores it in each condition and calls those whose requirement equals it. Nothing here
 * waits for the fetch, so an early run works with the cached or default value.
 */
#include "services/remote_config/remote_config_conditioner.h"

#include "services/remote_config/config_text.h"
#include "services/remote_config/firebase_remote_config_helper.h"

namespace shelfwise {
namespace {

using Condition = RemoteConfigConditionData;

template <class Value, class Required>
void Offer(std::vector<Condition>& conditions, const Value& value, Value Condition::*seen,
           Required Condition::*required) {
  for (Condition& condition : conditions) {
    // Recorded before the callback, which receives the condition and can read the value from it.
    condition.*seen = value;
    // Compared as the value's type: a required 3 becomes 3.0 and equals a remote "3", while 3.5
    // matches no whole number.
    if (value == static_cast<Value>(condition.*required)) condition._onConfigMatch(condition);
  }
}

}  // namespace

void RemoteConfigConditioner::Start() {
  if (_initializeOnStart) Initialize();
}

void RemoteConfigConditioner::Initialize() {
  using Remote = FirebaseRemoteConfigHelper;
  switch (_valueType) {
    case ConfigValueType::String: {
      const std::string value = Remote::GetString(_remoteConfigKey, _defaultValue);
      return Offer(_remoteConfigConditions, value, &Condition::_stringValue, &Condition::_requiredStringValue);
    }
    case ConfigValueType::Number: {
      const auto fallback = static_cast<float>(ParseConfigNumber(_defaultValue).value_or(0));
      const float value = Remote::GetFloat(_remoteConfigKey, fallback);
      return Offer(_remoteConfigConditions, value, &Condition::_numberValue, &Condition::_requiredNumberValue);
    }
    case ConfigValueType::Boolean: {
      // The initial default text "0" is neither "true" nor "false", so it falls to false.
      const bool value = Remote::GetBool(_remoteConfigKey, ParseConfigBool(_defaultValue).value_or(false));
      return Offer(_remoteConfigConditions, value, &Condition::_boolValue, &Condition::_requiredBoolValue);
    }
  }
}

}  // namespace shelfwise
