/*
 * Moves an object by sampling a clip on each update and laying the pose over the rest pose that
 * was noted when the clip began. A finished clip stays set while its last pose differs from rest,
 * so that stopping can still undo it.
 */
#include "engine/graphics/clip_player.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/scene_object.h"

namespace shelfwise {

void ClipPlayer::Play(const Clip* value) {
  if (!value) return;
  // Must come before the rest pose is read, or a pose held from the last clip would be taken for
  // rest.
  Stop();
  restPosition = Object().LocalPosition();
  restRotation = Object().LocalRotation();
  restScale = Object().LocalScale();
  clip = value;
  playing = true;
  time = 0;
  Apply(clip->Sample(0));
}

void ClipPlayer::Stop() {
  // `Apply` reads `clip`, so this goes before it is cleared.
  if (clip) Apply({});
  clip = nullptr;
  playing = false;
}

void ClipPlayer::Stop(const Clip* value) {
  if (clip == value) Stop();
}

void ClipPlayer::Update() {
  if (!playing) return;
  time += realTime ? Clock::RealDelta() : Clock::Delta();
  const float duration = clip->Duration();
  // A looping time of 0.45 in a clip of 0.4 becomes 0.05, so `playing` stays true below.
  if (clip->loop && duration > 0) time = std::fmod(time, duration);
  const Clip::Pose pose = clip->Sample(time);
  Apply(pose);
  playing = time < duration;
  if (!playing && pose == Clip::Pose()) clip = nullptr;
}

void ClipPlayer::Apply(const Clip::Pose& pose) const {
  if (!clip->position.empty()) Object().SetLocalPosition(restPosition + pose.position);
  if (!clip->rotation.empty()) Object().SetLocalRotation(restRotation * FromEuler(pose.rotation));
  if (!clip->scale.empty()) Object().SetLocalScale(restScale * pose.scale);
}

}  // namespace shelfwise
