/// Plays one clip at a time on its object.
#pragma once

#include "engine/component.h"
#include "engine/graphics/clip.h"

namespace shelfwise {

/// Give it an object of its own, which nothing else moves. Clips come from `Resources`; a null one is ignored.
/// A clip that does not loop holds its last pose. While the player is disabled its clip stands still.
class ClipPlayer : public Component {
 public:
  const Clip* playOnEnable = nullptr;
  bool realTime = false;

  /// From its start, in place of any other.
  void Play(const Clip* value);
  /// Puts the object back in its rest pose: the one it had before the clip began.
  void Stop();
  /// Only if that is the clip being played or held.
  void Stop(const Clip* value);
  bool IsPlaying() const { return playing; }
  bool IsPlaying(const Clip* value) const { return playing && clip == value; }

 protected:
  void OnEnable() override { Play(playOnEnable); }
  void Update() override;

 private:
  void Apply(const Clip::Pose& pose) const;

  const Clip* clip = nullptr;  ///< Null while the object is at rest.
  bool playing = false;
  float time = 0;
  Vec3 restPosition{0};
  Quat restRotation{1, 0, 0, 0};
  Vec3 restScale{1};
};

}  // namespace shelfwise
