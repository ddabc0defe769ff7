/// Remembers which tutorials the player has completed, and lets only one show at a time.
#pragma once

#include <string>

#include "tutorials/steps/i_tutorial_display.h"
#include "tutorials/steps/tutorial_data.h"

namespace shelfwise {

/// The stored progress is loaded on first use.
class TutorialManager {
 public:
  static void Load();
  static void Save();
  /// Forgets every completion, in the store too.
  static void ResetData();

  static bool HasSeenTutorial(const TutorialData& tutorial);
  static bool HasSeenTutorial(const std::string& id, int times = 1);
  /// It is not yet seen, all that it requires is, and no other is showing.
  static bool CanShowTutorial(const TutorialData& tutorial);
  /// Counts one completion and ends the showing; nothing for a tutorial that is already seen.
  static void CompleteTutorial(const TutorialData& tutorial);

  static void OnShowTutorial(const TutorialData& tutorial, const ITutorialDisplay& display);
  /// A display was destroyed before it completed.
  static void OnTutorialEndUnexpected();
  static bool IsShowing();
  /// The display that shows the tutorial, or null.
  static ITutorialDisplay* ActiveDisplay(const std::string& id);

  static Signal<const TutorialData&>& OnCompleteTutorial();
};

}  // namespace shelfwise
