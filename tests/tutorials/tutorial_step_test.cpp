/*
 * Follows tutorial steps from their start to completion and checks what TutorialManager remembers
 * of them. A step starts in a frame or through Init, shows its bubble if no other is showing, and
 * completes by a tap or by code. Completion is counted per id, and the counts are kept as JSON in
 * the preferences. The manager is shared by all steps, which is how one step can hold back
 * another.
 */
#include "tutorials/steps/tutorial_step.h"

#include "engine/interface/button.h"
#include "engine/interface/text.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "tests/support/engine_test.h"
#include "tutorials/steps/scriptable_tutorial_data.h"
#include "tutorials/steps/text_display.h"
#include "tutorials/steps/tutorial_manager.h"

namespace shelfwise {
namespace {

// Spelled out so that a change of the stored name, which would lose the progress players already
// have, fails a test.
constexpr const char* kKey = "TUTORIAL_PROGRESS";

// Text and button sit on the bubble's root, and the step's tests find them by searching below the
// step's object.
void BuildBubble(SceneObject& root) {
  auto& display = root.Add<TextDisplay>();
  display.textDialog = root.Add<Text>();
  display.dialogueButton = root.Add<Button>();
}

class TutorialStepTest : public EngineTest {
 protected:
  TutorialStepTest() { Template::Register("Bubble", BuildBubble); }

  // The step does not look at its data until the next frame, so a test may still change fields
  // after this returns. The id names the object before the data is moved into the step.
  static TutorialStep& NewStep(TutorialData tutorial, bool checkOnStart = true) {
    auto& step = NewObject(tutorial.id).Add<TutorialStep>();
    tutorial.displayObject = Template::Load("Bubble");
    step.SetData(std::move(tutorial));
    step.checkOnStart = checkOnStart;
    return step;
  }

  void TapBubble(const TutorialStep& step) {
    // Raises the click directly, with no touch involved. The frames after it let the bubble go and
    // the next step start.
    step.Object().GetInChildren<Button>()->onClick.Raise();
    Frames();
  }
};

TEST_F(TutorialStepTest, CompletionsAreCountedAndStoredByTheNextSave) {
  const TutorialData twice{.id = "Twice", .repeatTimes = 2};
  TutorialManager::CompleteTutorial(twice);
  EXPECT_FALSE(TutorialManager::HasSeenTutorial(twice));
  TutorialManager::CompleteTutorial(twice);
  // One completion more than asked for: the count stays at 2, as the stored text below shows.
  TutorialManager::CompleteTutorial(twice);
  EXPECT_TRUE(TutorialManager::HasSeenTutorial(twice));
  EXPECT_EQ(Preferences::GetString(kKey), R"({"finishedTutorials":{}})");

  // Saving writes all counts, so the two completions of Twice, held in memory until now, are
  // stored along with this one.
  TutorialManager::CompleteTutorial({.id = "Once", .saveOnDone = true});
  EXPECT_EQ(Preferences::GetString(kKey), R"({"finishedTutorials":{"Twice":2,"Once":1}})");
  TutorialManager::ResetData();
  EXPECT_FALSE(TutorialManager::HasSeenTutorial(twice));
}

TEST_F(TutorialStepTest, UnreadableProgressIsSetAside) {
  // The closing braces are missing. The first question about progress loads the text, fails, and
  // starts afresh with empty progress, while the broken text is kept under a second key.
  Preferences::SetString(kKey, R"({"finishedTutorials":{"Drag")");
  EXPECT_FALSE(TutorialManager::HasSeenTutorial("Drag"));
  EXPECT_EQ(Preferences::GetString(kKey), R"({"finishedTutorials":{}})");
  EXPECT_TRUE(Preferences::HasKey("TUTORIAL_PROGRESS.unreadable"));
}

TEST_F(TutorialStepTest, AStepSeenInAnEarlierRunStandsDown) {
  // Must be stored before the first frame, when the step looks up its progress. A step already
  // seen counts as done without ever making its bubble.
  Preferences::SetString(kKey, R"({"finishedTutorials":{"Drag":1}})");
  auto& step = NewStep({.id = "Drag"});
  step.deactivateOnDone = true;
  Frames();
  EXPECT_TRUE(step.IsDone());
  EXPECT_FALSE(step.Object().ActiveSelf());
  EXPECT_EQ(step.GetTutorialDisplay(), nullptr);
}

TEST_F(TutorialStepTest, AChainGoesOnOnceItsRequirementIsSeen) {
  assets.Write("Tutorials/First.json", R"({"tutorialData": {"displayObject": "Bubble", "textDialog": "Drag it!"}})");
  auto& second = NewStep({.id = "Second", .requireTutorials = {"Tutorials/First"}});
  // This step gets no id of its own. Text and id come from the loaded asset, and as the JSON has
  // no id, First comes from the asset's name.
  auto& first = NewStep({});
  first.scriptableData = Resources::Load<ScriptableTutorialData>("Tutorials/First");
  first.nextStep = second;
  Frames();
  EXPECT_FALSE(second.IsInitialized());
  EXPECT_EQ(first.Object().GetInChildren<Text>()->GetText(), "Drag it!");

  TapBubble(first);
  EXPECT_TRUE(TutorialManager::HasSeenTutorial("First"));
  EXPECT_EQ(first.GetTutorialDisplay(), nullptr);
  // Second was turned away in the first frame for want of its requirement. The tap records First
  // before nextStep is tried, so this time it passes, and its bubble is the one now showing.
  EXPECT_TRUE(second.IsInitialized());
  EXPECT_TRUE(TutorialManager::IsShowing());
}

TEST_F(TutorialStepTest, OneShowsAtATimeAndADestroyedOneMakesRoom) {
  auto& showing = NewStep({.id = "Showing"});
  auto& waiting = NewStep({.id = "Waiting"});
  Frames();
  EXPECT_FALSE(waiting.IsInitialized());
  EXPECT_EQ(log.warnings.at(0), "A tutorial is already being shown");

  // The waiting step is not queued, so it must be started again by hand once the place is free.
  // Destroying a step frees the place without counting as a completion.
  showing.Object().Destroy();
  Frames();
  waiting.Init();
  EXPECT_TRUE(waiting.IsInitialized());
  EXPECT_FALSE(TutorialManager::HasSeenTutorial("Showing"));
}

TEST_F(TutorialStepTest, CodeCanCompleteOnlyAStepThatHasStarted) {
  auto& step = NewStep({.id = "Wand"}, false);
  int completions = 0;
  step.onComplete.Subscribe(&step, [&completions] { ++completions; });
  // Too early: the step has not been started, so this logs an error, and onComplete must not fire.
  step.CompleteStepAndClearDisplay();
  EXPECT_EQ(log.errors.at(0), "Step Wand need to be initialized first before completing");

  step.Init();
  step.CompleteStepAndClearDisplay();
  // Completing again must not raise onComplete a second time, so the count below stays at 1.
  step.CompleteStepAndClearDisplay();
  Frames();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(step.GetTutorialDisplay(), nullptr);
}

}  // namespace
}  // namespace shelfwise
