/// Named groups of sound sources, each with a level of its own.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace shelfwise {

/// A group that was never set is at 0 dB.
class AudioMixer {
 public:
  void SetLevel(const std::string& group, float decibels) { levels[group] = decibels; }
  /// In decibels.
  float Level(std::string_view group) const;
  /// The level as a factor on the samples.
  float Gain(std::string_view group) const;

 private:
  std::map<std::string, float, std::less<>> levels;
};

}  // namespace shelfwise
