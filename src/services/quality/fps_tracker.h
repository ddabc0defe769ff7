/// Measures the frame rate between two moments.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class FpsTracker : public Component {
 public:
  /// The lowest rate is that of the slowest group of this many frames, so that one hitch does not decide it.
  int FramesPerGroup = 10;

  void BeginTracking();
  /// Logs the result and answers the average in frames per real second: 0 when no frame was seen.
  float EndTracking();

 protected:
  void Update() override;

 private:
  static constexpr float kHighestFps = 120;

  struct Span {
    int frames = 0;
    float seconds = 0;

    void AddFrame(float frameSeconds);
    float Fps() const;
  };

  Span real;
  Span scaled;
  Span group;
  float lowestFps = kHighestFps;
  bool tracking = false;
};

}  // namespace shelfwise
