/*
 * Finds a scene's number in one table and derives both the reported screen name and the end event
 * from it, so the two agree. A scene outside the table keeps its own name for reports but gets no
 * event name.
 */
#include "services/screen_time/tracking_data.h"

#include <array>

#include "engine/log.h"

namespace shelfwise {
namespace {

/// In the order of `TrackingConst`.
constexpr std::array kTexts = {"paid_ad_interstitial", "paid_ad_native", "paid_ad_banner", "paid_ad_open_ads",
                               "paid_ad_rewarded",     "end_screen_{0}", "end_screen_1",   "end_screen_2",
                               "end_screen_3",         "end_screen_4",   "end_screen_5",   "in_background"};
// Stops the build when a text is missing or left over. It compares only the counts, so a text in
// the wrong place goes unnoticed, and `in_background` has to stay the last enumerator.
static_assert(kTexts.size() == static_cast<std::size_t>(TrackingConst::in_background) + 1);

struct TrackedScreen {
  std::string_view scene;
  std::string_view number;
};

/// "Shop" and "Skin" are tabs of the home screen.
constexpr TrackedScreen kScreens[] = {
    {"Main", "1"}, {"Home", "2"}, {"Home_minium", "2"}, {"GameSort", "3"}, {"GameSort_minium", "3"},
    {"Shop", "4"}, {"Skin", "5"}};

std::optional<std::string_view> NumberOf(std::string_view scene) {
  // The match is exact, including case and suffix, which is why the "_minium" scenes have rows of
  // their own.
  for (const TrackedScreen& screen : kScreens) {
    if (screen.scene == scene) return screen.number;
  }
  return std::nullopt;
}

}  // namespace

std::string TrackingData::Value(TrackingConst constant) { return kTexts.at(static_cast<std::size_t>(constant)); }

std::string TrackingData::GetSceneTrackingName(std::string_view scene) {
  return std::string(NumberOf(scene).value_or(scene));
}

std::optional<std::string> TrackingData::GetSceneEndEventName(std::string_view scene) {
  // "Shop" has number "4", which fills "end_screen_{0}" to give "end_screen_4".
  if (const auto number = NumberOf(scene))
    return fmt::format(fmt::runtime(Value(TrackingConst::end_screen_X)), *number);
  Log::Warning("No matching end screen event for scene {}", scene);
  return std::nullopt;
}

}  // namespace shelfwise
