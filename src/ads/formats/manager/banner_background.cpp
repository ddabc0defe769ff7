/*
 * Computes a rectangle behind the banner in screen pixels and then applies it to an interface
 * image. The layout comes first and touches no image; a position without a layout only hides the
 * image. The placing turns pixels into anchors, which are fractions of the screen, and the height
 * into canvas units.
 */
#include "ads/formats/manager/banner_background.h"

#include "engine/interface/canvas.h"
#include "engine/interface/image.h"
#include "engine/log.h"
#include "engine/screen.h"

namespace shelfwise {
namespace {

bool IsAtTop(BannerPosition position) {
  return position == BannerPosition::Top || position == BannerPosition::TopLeft || position == BannerPosition::TopRight;
}

// The centre and not the left edge, because the layout's pivot lies at half the width. Center gets
// none, and with it no background.
std::optional<float> CentreX(BannerPosition position, float width) {
  switch (position) {
    case BannerPosition::Bottom:
    case BannerPosition::Top:
      return std::floor(Screen::Size().x / 2);
    case BannerPosition::BottomLeft:
    case BannerPosition::TopLeft:
      return width / 2;
    case BannerPosition::BottomRight:
    case BannerPosition::TopRight:
      return Screen::Size().x - width / 2;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<BannerBackgroundLayout> LayOutBannerBackground(const BannerSettingData& setting, Vec2 bannerSize,
                                                             BannerPosition position) {
  Vec2 size = bannerSize + setting.BannerBorderSize;
  const std::optional<float> x = CentreX(position, size.x);
  if (!x) return std::nullopt;

  const bool top = IsAtTop(position);
  const Rect safeArea = Screen::SafeArea();
  const float halfBorder = setting.BannerBorderSize.y / 2;
  // Half the border lies beyond the safe area's edge. With a safe area that starts at 60, a banner
  // 150 high and a border of 10, a bottom background is 160 high and runs from 55 to 215.
  float y = top ? safeArea.max.y + halfBorder : safeArea.min.y - halfBorder;
  if (setting.IsBackGroundCoverSafeArea) {
    // At the bottom of the same example the height grows by 60 - 5 to 215 while the start drops to
    // 0, so the upper edge stays at 215.
    size.y += top ? Screen::Size().y - safeArea.max.y + halfBorder : safeArea.min.y - halfBorder;
    y = top ? Screen::Size().y : 0;
  }
  return BannerBackgroundLayout{.size = size, .pivot = {0.5F, top ? 1 : 0}, .position = {*x, y}};
}

void PlaceBannerBackground(Image& image, const BannerSettingData& setting, Vec2 bannerSize, BannerPosition position) {
  const float pixelsPerUnit = Canvas::ScaleFactor();
  Log::Info("PixelToUnitRatio {0}/{0}", pixelsPerUnit);
  Log::Info("Screeen Size is {},{}", Screen::Width(), Screen::Height());
  const auto layout = LayOutBannerBackground(setting, bannerSize, position);
  image.Object().SetActive(layout.has_value());
  if (!layout) return;

  // Anchored, so that it stays with the banner when the window is resized.
  RectTransform& rect = image.Transform();
  const Vec2 anchor = layout->position / Screen::Size();
  // The width lies in the anchors alone, hence the zero width in the size delta. At the bottom
  // left, 400 pixels on a screen of 1600 give the anchors 0.125 - 0.125 = 0 and 0.125 + 0.125 =
  // 0.25. Both anchors have the same height, so the vertical size must be given in units.
  const Vec2 halfWidth{layout->size.x / Screen::Size().x / 2, 0};
  rect.SetAnchors(anchor - halfWidth, anchor + halfWidth);
  rect.SetPivot(layout->pivot);
  rect.SetSizeDelta({0, layout->size.y / pixelsPerUnit});
  rect.SetAnchoredPosition(Vec2(0));
  image.SetTint(setting.BackGroundColor);
  Log::Info("SET BANNER BACKGROUND Position ({}, {})", layout->position.x, layout->position.y);
  Log::Info("SET BANNER BACKGROUND ({}, {})", layout->size.x, layout->size.y);
}

}  // namespace shelfwise
