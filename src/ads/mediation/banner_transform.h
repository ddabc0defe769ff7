/// Where the in-house manager puts a banner.
#pragma once

namespace shelfwise {

enum class AdPosition { Unset = -1, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct BannerTransform {
  AdPosition adPosition = AdPosition::Bottom;

  static const BannerTransform defaultValue;
};

inline constexpr BannerTransform BannerTransform::defaultValue{};

}  // namespace shelfwise
