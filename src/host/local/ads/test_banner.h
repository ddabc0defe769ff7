/// The strip that stands for a banner advertisement.
#pragma once

#include "engine/component.h"
#include "platform/mediation_sdk.h"

namespace shelfwise {

class Image;

/// As wide as the safe area, so only the height of its position counts. Show and hide it by its object.
class TestBanner : public Component {
 public:
  /// In units of the interface.
  static constexpr float kHeight = 110;

  /// A hidden one, kept across scenes.
  static TestBanner& Create(SdkBannerPosition position);
  static bool AnyVisible();
  /// In pixels.
  static Vec2 Size();

  /// Shows at the two sides of the advertisement.
  void SetBackgroundColor(Color color);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Build();
  void FollowSafeArea();

  Ref<Image> background;
  /// From 0 at the bottom to 1 at the top.
  float level = 0;
};

}  // namespace shelfwise
