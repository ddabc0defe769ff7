/// One day of the login reward's circle.
#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "engine/signal.h"

namespace shelfwise {

class ItemReceivedThumbnail;
class Text;
struct DayData;

class DayRewardDisplayItem : public Component {
 public:
  /// One for each payout.
  std::vector<Ref<ItemReceivedThumbnail>> thumbnails;
  std::vector<Ref<SceneObject>> receivedMarks;
  /// Optional.
  Ref<SceneObject> lockCover;
  std::vector<Ref<Text>> dayTexts;
  /// This is the day whose reward comes next.
  Signal<> onUnlocked;
  /// What a tap on a claimable day does. The game sets none: it claims through the screen's buttons.
  Callback<> onClick;

  void Setup(const DayData& day);
  void SetReceived();
  void SetUnlocked() { onUnlocked.Raise(); }
  void ToggleGetButton(bool canGet);
  void ToggleLocked(bool locked);
  void OnClick();

 private:
  bool claimable = false;
};

}  // namespace shelfwise
