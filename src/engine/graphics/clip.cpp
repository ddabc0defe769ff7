/*
 * Reads the three tracks of a clip from JSON and turns a time into a pose. Reading refuses keys
 * whose times do not rise, and sampling relies on that order to find the two keys around a time
 * and to divide by the gap between them. Sampling changes nothing and does not wrap the time, so
 * looping is left to the caller.
 */
#include "engine/graphics/clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace shelfwise {
namespace {

Clip::Track ReadTrack(const Json& clip, const char* property) {
  Clip::Track track;
  for (const std::vector<float>& key : clip.value(property, std::vector<std::vector<float>>())) {
    if (key.size() != 2 && key.size() != 4) {
      throw std::invalid_argument(fmt::format("a {} key needs a time and one or three numbers", property));
    }
    // Equal times are refused too, since the gap between neighbouring keys is a divisor in `Slope`
    // and `SampleTrack`.
    if (!track.empty() && key[0] <= track.back().time) {
      throw std::invalid_argument(fmt::format("the times of the {} keys must rise", property));
    }
    track.push_back({key[0], key.size() == 2 ? Vec3(key[1]) : Vec3(key[1], key[2], key[3])});
  }
  return track;
}

Vec3 Slope(const Clip::Key& from, const Clip::Key& to) { return (to.value - from.value) / (to.time - from.time); }

/// The harmonic mean of the slopes on both sides, and flat where they disagree, so that the curve cannot overshoot.
Vec3 Tangent(const Clip::Track& track, std::size_t index) {
  Vec3 tangent(0);
  // The first and last keys have a neighbour on one side only, so the movement starts and ends at
  // rest.
  if (index == 0 || index + 1 == track.size()) return tangent;
  const Vec3 before = Slope(track[index - 1], track[index]);
  const Vec3 after = Slope(track[index], track[index + 1]);
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, nearer the gentler one. A positive product also
    // means that the sum cannot be 0.
    if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return tangent;
}

Vec3 SampleTrack(const Clip::Track& track, float time, bool linear, Vec3 fallback) {
  if (track.empty()) return fallback;
  if (time <= track.front().time) return track.front().value;
  if (time >= track.back().time) return track.back().value;

  // The checks above leave a time strictly between the first and last keys, so there are two keys
  // at least and the search stops inside the track.
  std::size_t index = 0;
  while (track[index + 1].time < time) ++index;
  const Clip::Key& from = track[index];
  const Clip::Key& to = track[index + 1];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (linear) return glm::mix(from.value, to.value, t);
  // With the smoothstep below this makes a cubic Hermite curve: it passes through both keys and
  // has their tangents there.
  const Vec3 bend = Tangent(track, index) * (1 - t) - Tangent(track, index + 1) * t;
  return glm::mix(from.value, to.value, glm::smoothstep(0.0F, 1.0F, t)) + bend * span * t * (1 - t);
}

float EndOf(const Clip::Track& track) { return track.empty() ? 0 : track.back().time; }

}  // namespace

Clip Clip::FromJson(const Json& json, std::string_view /*name*/) {
  return {.position = ReadTrack(json, "position"),
          .rotation = ReadTrack(json, "rotation"),
          .scale = ReadTrack(json, "scale"),
          .loop = json.value("loop", false),
          .linear = json.value("linear", false)};
}

float Clip::Duration() const { return std::max({EndOf(position), EndOf(rotation), EndOf(scale)}); }

Clip::Pose Clip::Sample(float time) const {
  const Pose rest;
  return {SampleTrack(position, time, linear, rest.position), SampleTrack(rotation, time, linear, rest.rotation),
          SampleTrack(scale, time, linear, rest.scale)};
}

}  // namespace shelfwise
