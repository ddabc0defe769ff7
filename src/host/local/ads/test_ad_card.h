/// The full-screen test advertisement of the local ad networks.
#pragma once

#include <string>

#include "engine/callback.h"
#include "engine/component.h"
#include "platform/mediation_sdk.h"

namespace shelfwise {

class Image;
class Text;

struct TestAdOptions {
  SdkAdFormat format = SdkAdFormat::Interstitial;
  /// Names the network, under the words "Test advertisement".
  std::string caption;
  // All three run on the main thread.
  Callback<> onClicked;
  Callback<> onRewardEarned;
  Callback<> onClosed;
};

/// Takes every touch and key until its "CloseAd" button is tapped. Its times are real seconds in the foreground.
class TestAdCard : public Component {
 public:
  static constexpr float kSecondsBeforeClose = 1;
  static constexpr float kSecondsBeforeReward = 3;

  explicit TestAdCard(TestAdOptions options) : options(std::move(options)) {}

  /// False, with nothing shown, while another card is up.
  static bool Show(TestAdOptions options);
  /// The card that is up, or null.
  static const TestAdCard* Showing();

  SdkAdFormat Format() const { return options.format; }

 protected:
  void Update() override;

 private:
  void Build();
  void AddPoster(SceneObject& parent);
  void AddCloseButton(SceneObject& parent);
  void AddProgress(SceneObject& parent);
  void ShowProgress();
  void Close();

  TestAdOptions options;
  Ref<SceneObject> closeButton;
  Ref<Image> progress;
  Ref<Text> status;
  float watched = 0;
  bool rewardEarned = false;
};

}  // namespace shelfwise
