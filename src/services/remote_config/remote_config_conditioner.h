/// Raises authored events when a remote value equals what they ask for.
#pragma once

#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/component.h"

namespace shelfwise {

enum class ConfigValueType { String, Number, Boolean };

/// Only the members of the conditioner's value type count.
struct RemoteConfigConditionData {
  std::string _requiredStringValue;
  int _requiredNumberValue = 0;
  bool _requiredBoolValue = false;
  Callback<void(const RemoteConfigConditionData&)> _onConfigMatch;

  /// The last value seen.
  std::string _stringValue;
  float _numberValue = 0;
  bool _boolValue = false;
};

class RemoteConfigConditioner : public Component {
 public:
  std::string _remoteConfigKey;
  ConfigValueType _valueType = ConfigValueType::String;
  std::string _defaultValue = "0";
  bool _initializeOnStart = true;
  std::vector<RemoteConfigConditionData> _remoteConfigConditions;

  /// Reads the value as it is now and fires every condition that it meets, in order.
  void Initialize();

 protected:
  void Start() override;
};

}  // namespace shelfwise
