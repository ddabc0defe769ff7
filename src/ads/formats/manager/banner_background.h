/// Where the background behind the banner goes.
#pragma once

#include <optional>

#include "ads/formats/manager/vorel_settings.h"

namespace shelfwise {

class Image;

/// In screen pixels from the bottom left.
struct BannerBackgroundLayout {
  Vec2 size;
  Vec2 pivot;
  /// Of the pivot.
  Vec2 position;
};

/// None for a position that gets no background.
std::optional<BannerBackgroundLayout> LayOutBannerBackground(const BannerSettingData& setting, Vec2 bannerSize,
                                                             BannerPosition position);

/// Shows the image behind a banner of that many pixels, or hides it for a position that gets no background.
void PlaceBannerBackground(Image& image, const BannerSettingData& setting, Vec2 bannerSize, BannerPosition position);

}  // namespace shelfwise
