/*
 * Drives the static Manager through loads, popups, closes and back-key presses, and compares the
 * order in which screens and callbacks are told. Each registered scene holds a ProbeScreen that
 * appends to the fixture's shared list of calls. The fixture loads Home, lets it settle and
 * empties the list, so a test starts with one screen at rest. Many tests end in ExpectAtRest,
 * which checks that nothing is left over.
 */
#include "engine/graphics/camera.h"
#include "engine/input.h"
#include "engine/interface/canvas.h"
#include "engine/interface/image.h"
#include "tests/support/engine_test.h"
#include "toolkit/animation/simple_anim_scale.h"
#include "toolkit/screen_stack/manager.h"
#include "toolkit/screen_stack/manager_object.h"
#include "toolkit/screen_stack/screen_stack_templates.h"

namespace shelfwise {
namespace {

using Lines = std::vector<std::string>;

/// Writes down what it is told. Its data is a text to note, or something to do in `OnActive`.
class ProbeScreen : public Controller {
 public:
  using Action = std::function<void(Controller&)>;

  explicit ProbeScreen(Lines& calls) : calls(calls) {}

  std::string SceneName() const override { return Object().Name(); }
  void OnActive(const std::any& data) override {
    // The pointer form of any_cast gives null for another type or no data, so data may be a text,
    // an action or nothing.
    const auto* text = std::any_cast<std::string>(&data);
    Note(text ? "active with " + *text : "active");
    // Runs last, because the action may close the screen, and the active line must be in the list
    // by then.
    if (const auto* action = std::any_cast<Action>(&data)) (*action)(*this);
  }
  void OnShown() override { Note("shown"); }
  void OnHidden() override { Note("hidden"); }
  void OnReFocus() override { Note("refocused"); }

 private:
  void Note(const std::string& what) { calls.push_back(SceneName() + " " + what); }

  Lines& calls;
};

class ScreenStackTest : public EngineTest {
 protected:
  ScreenStackTest() {
    RegisterScreenStackTemplates();
    for (const char* name : {"Home", "Plain"}) Scenes::Register(name, [this](Scene& scene) { BuildScreen(scene); });
    Scenes::Register("Game", [this](Scene& scene) { BuildScreen(scene).camera = scene.Root().Add<Camera>(); });
    Scenes::Register("Animated", [this](Scene& scene) { Animate(BuildScreen(scene)); });
    Scenes::Load("Home");
    Settle();
    calls.clear();
  }

  Controller& BuildScreen(Scene& scene) {
    scene.Root().AddChild("Canvas").Add<Canvas>();
    return scene.Root().Add<ProbeScreen>(calls);
  }

  static void Animate(Controller& screen) {
    // Find relies on the Canvas child, so BuildScreen has to run first.
    SceneObject& card = screen.Object().Find("Canvas")->AddChild("Card");
    card.Add<SimpleAnimScale>().triggerAnim = TimeTriggerAnim::NotSet;
    card.Add<SceneAnimation>().animObject = card.Add<SimpleAnimObject>();
  }

  Callback<> Note(std::string line) {
    return {kNoOwner, [this, line] { calls.push_back(line); }};
  }
  void Settle() { Wait(1); }
  void PressBack() {
    Input::PressKey(Key::Escape);
    Frames();
  }
  Controller& Open(const std::string& name) {
    Manager::Add(name, {}, nullptr, Note("onHidden"));
    Settle();
    calls.clear();
    return *Manager::TopController();
  }

  /// The stack and the loaded scenes are exactly these, and touches get through.
  void ExpectAtRest(const Lines& screens) {
    Settle();
    Lines stacked;
    for (const Controller* screen : Manager::Stack()) stacked.push_back(screen->SceneName());
    EXPECT_EQ(stacked, screens);
    // At rest one scene more than the stacked screens is loaded, so a screen left behind after its
    // close shows up here.
    EXPECT_EQ(Scenes::All().size(), screens.size() + 1);
    EXPECT_EQ(Manager::MainController(), Manager::Stack().at(0));
    EXPECT_FALSE(Manager::Object().ShieldActive());
    // A test that provokes exceptions has to clear the log before it calls this.
    EXPECT_EQ(log.exceptions, Lines{});
  }

  Lines calls;
};

TEST_F(ScreenStackTest, ALoadFadesOutAndInOnRealTime) {
  Clock::SetTimeScale(0);
  Manager::Load("Game", std::string("stage 3"));
  // At 0.1 seconds the fade-out still runs, at 0.2 the scenes have been swapped, and by 0.35 the
  // fade-in is over, all with game time stopped.
  Wait(0.1);
  EXPECT_EQ(calls, Lines{});
  EXPECT_TRUE(Manager::Object().ShieldActive());
  Wait(0.1);
  EXPECT_EQ(calls, (Lines{"Home hidden", "Game active with stage 3"}));
  Wait(0.15);
  EXPECT_EQ(calls.back(), "Game shown");
  ExpectAtRest({"Game"});
}

TEST_F(ScreenStackTest, WithoutAFadeALoadTakesOneFrameAndDropsThePopups) {
  Manager::SetSceneFadeDuration(0);
  Open("Plain");
  Manager::Load("Game");
  Frames();
  // Plain is on the stack when the load begins, yet neither its hidden line nor its onHidden note
  // appears: a load drops popups without telling them.
  EXPECT_EQ(calls, (Lines{"Home hidden", "Game active", "Game shown"}));
  ExpectAtRest({"Game"});
}

TEST_F(ScreenStackTest, TheBackgroundCameraGivesWayToAScreensOwn) {
  Manager::Load("Game");
  Settle();
  EXPECT_FALSE(Manager::Object().backgroundCamera->ActiveSelf());
  Manager::Load("Home");
  Settle();
  EXPECT_EQ(&Camera::Main()->Object(), Manager::Object().backgroundCamera.Get());
}

TEST_F(ScreenStackTest, APopupIsToldOfItsLifeInOrder) {
  Manager::OnSceneAdded().Subscribe(kNoOwner, [this](Controller&) { calls.emplace_back("added"); });
  Manager::OnSceneHidden().Subscribe(kNoOwner, [this](Controller&) { calls.emplace_back("removed"); });
  Manager::Add("Plain", std::string("gift"), Note("onShown"), Note("onHidden"));
  Frames();
  PressBack();
  // At each step the screen itself hears first, then the callback given to Add, then the event.
  // The screen below is refocused last.
  EXPECT_EQ(calls, (Lines{"Plain active with gift", "Plain shown", "onShown", "added", "Plain hidden", "onHidden",
                          "removed", "Home refocused"}));
  ExpectAtRest({"Home"});
}

TEST_F(ScreenStackTest, EachPopupSortsHigherAndDimsWhatIsBelow) {
  EXPECT_EQ(Manager::MainController()->Object().Find("Shield"), nullptr);
  // Sort orders rise by 10 for each popup. The main screen, with nothing below it, has no shield.
  EXPECT_EQ(Open("Plain").GetCanvas()->SortOrder(), 10);
  const Canvas& canvas = *Open("Animated").GetCanvas();
  EXPECT_EQ(canvas.SortOrder(), 20);
  const Image& shield = *canvas.Object().Children().front()->Get<Image>();
  EXPECT_EQ(shield.Tint(), kBlack.WithAlpha(0.45F));
  EXPECT_EQ(shield.Transform().Size(), canvas.Transform().Size() + Vec2(4));
}

TEST_F(ScreenStackTest, TheBackKeyWaitsForAPopupAndNeverClosesTheMainScreen) {
  Manager::Add("Animated");
  Frames(2);
  // The popup is still being shown, so this press is ignored. Of the two below, the first closes
  // it and the second is refused with a message.
  PressBack();
  ExpectAtRest({"Home", "Animated"});
  for (int press = 0; press < 2; ++press) {
    PressBack();
    ExpectAtRest({"Home"});
  }
  EXPECT_EQ(log.all.back(), "Only added scene can be closed.");
}

TEST_F(ScreenStackTest, APopupAskedForJustBeforeALoadNeverComesUp) {
  for (const float fade : {0.15F, 0.0F}) {
    Manager::SetSceneFadeDuration(fade);
    calls.clear();
    Manager::Add("Animated");
    Manager::Load("Home");
    ExpectAtRest({"Home"});
    EXPECT_EQ(calls, (Lines{"Home hidden", "Home active", "Home shown"}));
  }
}

TEST_F(ScreenStackTest, APopupAskedForJustAfterALoadLeavesNoShield) {
  Manager::Load("Game");
  Manager::Add("Animated");
  // Asked for during the fade, the popup is dropped. Without a fade, as below, it comes up over
  // the new screen.
  ExpectAtRest({"Game"});

  Manager::SetSceneFadeDuration(0);
  Manager::Load("Home");
  Manager::Add("Animated");
  ExpectAtRest({"Home", "Animated"});
}

TEST_F(ScreenStackTest, OfTwoLoadsOnlyTheLaterComesUp) {
  for (const float fade : {0.15F, 0.0F}) {
    Manager::SetSceneFadeDuration(fade);
    calls.clear();
    Manager::Load("Game");
    Manager::Load("Home", std::string("news"));
    ExpectAtRest({"Home"});
    // Home is hidden once and Game is never activated, so the second load replaces the first
    // instead of following it.
    EXPECT_EQ(calls, (Lines{"Home hidden", "Home active with news", "Home shown"}));
  }
}

TEST_F(ScreenStackTest, APopupClosedTwiceIsHiddenOnce) {
  for (const std::string name : {"Plain", "Animated"}) {
    Controller& popup = Open(name);
    log.Clear();
    Manager::Close(popup);
    // The popup must still exist for this second call, made in the same frame. It logs an error
    // and repeats neither the hidden line nor the callback.
    Manager::Close(popup);
    ExpectAtRest({"Home"});
    EXPECT_EQ(calls, (Lines{name + " hidden", "onHidden", "Home refocused"}));
    EXPECT_EQ(log.errors, Lines{"Close failed. Scene " + name + " is already closed, this can lead to error."});
  }
}

TEST_F(ScreenStackTest, APopupMayCloseBeforeItHasShown) {
  Manager::Add("Animated");
  Frames(3);
  Manager::Close(Manager::TopController());
  ExpectAtRest({"Home"});

  for (const char* name : {"Plain", "Animated"}) {
    Manager::Add(name, ProbeScreen::Action([](Controller& screen) { Manager::Close(screen); }));
    ExpectAtRest({"Home"});
  }
}

TEST_F(ScreenStackTest, APopupOpenedAgainWhileItClosesKeepsItsData) {
  Manager::Close(Open("Animated"));
  Frames(23);  // One frame before the hide ends.
  // Asks for the popup again at the start of the frame in which the old one finishes hiding. The
  // new one must get its own data, not lose it to the old one's cleanup.
  player->onFrameStart.Subscribe(&log, [this] {
    player->onFrameStart.Clear();
    Manager::Add("Animated", std::string("more"));
  });
  ExpectAtRest({"Home", "Animated"});
  EXPECT_EQ(calls,
            (Lines{"Animated hidden", "onHidden", "Home refocused", "Animated active with more", "Animated shown"}));
}

TEST_F(ScreenStackTest, AFailureLeavesNoShield) {
  Manager::Add("Nowhere");
  Manager::Load("Nowhere");
  ExpectAtRest({"Home"});

  const auto fail = [](auto&...) { throw std::runtime_error("broken"); };
  // The action throws in OnActive and the two callbacks throw on showing and hiding, which makes
  // three logged exceptions. The popup must still open and close.
  Manager::Add("Plain", ProbeScreen::Action(fail), {kNoOwner, fail}, {kNoOwner, fail});
  Frames();
  PressBack();
  EXPECT_EQ(log.exceptions.size(), 3U);
  log.Clear();
  ExpectAtRest({"Home"});
}

TEST_F(ScreenStackTest, AnAsynchronousLoadWaitsItsMinimumAndYieldsToALaterOne) {
  Manager::LoadAsync("Plain", {}, Note("overtaken"));
  // The second load replaces the first, whose overtaken note must not appear. 500 is the minimum
  // in milliseconds: at 0.45 seconds only progress has been reported.
  Manager::LoadAsync("Game", std::string("stage 3"), Note("ready"), {kNoOwner, [this](float) { Note("progress")(); }},
                     500);
  EXPECT_EQ(log.exceptions, Lines{"Loading multiple scenes async at the same time is not supported."});
  log.Clear();
  Wait(0.45);
  EXPECT_EQ(calls, Lines{"progress"});
  ExpectAtRest({"Game"});
  EXPECT_EQ(calls, (Lines{"progress", "ready", "Home hidden", "Game active with stage 3", "Game shown"}));
}

}  // namespace
}  // namespace shelfwise
