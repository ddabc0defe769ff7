/*
 * Opens popup scenes in a running game, presses their buttons and checks what the screen shows and
 * which answers ran. The callbacks append to one string, so a single comparison shows which of
 * them ran, how often and in what order. Waits add up within a test, so an expected text belongs
 * to a moment in the popup's course, and changing one wait shifts the checks after it.
 */
#include "screens/popups/item_received_controller.h"
#include "tests/widgets/widget_test.h"
#include "widgets/popups/item_pieces.h"
#include "widgets/popups/popup_show_queue.h"

namespace shelfwise {
namespace {

class PopupTest : public WidgetTest {
 protected:
  // The label is appended, not assigned, so an answer that ran twice would show as "okok".
  Callback<> Note(std::string what) {
    return {kNoOwner, [this, what] { notes += what; }};
  }
  void Open(const std::string& scene, std::any data) {
    Manager::Add(scene, std::move(data));
    AwaitScreen(scene);
  }

  std::string notes;
};

TEST_F(PopupTest, TheAnswerRunsOnceAfterThePopupIsHiddenEvenWhileTheGameStandsStill) {
  // With the game's time stopped, the answers below can arrive only if hiding the popup does not
  // depend on it.
  Clock::SetTimeScale(0);
  for (const std::string scene : {"Popup", "PopupQuitConfirm"}) {
    for (const auto& [button, expected] : {std::pair{"OnOkButton", "ok"}, {"OnCancelButton", "cancel"}}) {
      notes.clear();
      Open(scene, PopupData(PopupType::YES_NO, "Really?", Note("ok"), Note("cancel")));
      Tap(button);
      // Straight after the tap the popup is still going away, so the answer must not have run yet.
      EXPECT_EQ(notes, "");
      Wait(1);
      EXPECT_EQ(notes, expected) << scene;
    }
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(PopupTest, TheBackKeyDoesNothingAndAnyOtherCloseCancels) {
  Open("Popup", PopupData(PopupType::OK, "Hello", Note("ok"), Note("cancel")));
  driver->Press(Key::Escape);
  Wait(1);
  ASSERT_EQ(Ui().TopScreen(), "Popup");
  // Closing from code presses no button, yet it has to count as a cancel, even for a popup of the
  // OK type.
  Manager::Close(Manager::TopController());
  Wait(1);
  EXPECT_EQ(notes, "cancel");
}

TEST_F(PopupTest, ShowsTheTextAndLabelsOfItsDataButNotTheTitle) {
  PopupData data(PopupType::YES_NO, "Title", "Really?");
  data.SetOkText("Sure");
  data.SetCancelText("Never");
  Open("Popup", data);
  // The message comes first, then the cancel label, then the OK label; "Title" must be missing.
  EXPECT_EQ(Ui().texts, (std::vector<std::string>{"Really?", "Never", "Sure"}));
  Tap("OnOkButton");
  Wait(1);
  Open("Popup", PopupData(PopupType::OK, "Hello"));
  // The labels set on the earlier popup must not carry over to this one.
  EXPECT_EQ(Ui().texts, (std::vector<std::string>{"Hello", "OK"}));
}

TEST_F(PopupTest, TheQuitConfirmationWarnsOfTheLifeOnlyWhenItIsGivenNoWords) {
  Open("PopupQuitConfirm", PopupData(PopupType::YES_NO, "Replay?", ""));
  EXPECT_TRUE(Ui().Shows("one life") && Ui().Shows("-1"));
  Tap("OnCancelButton");
  Wait(1);
  Open("PopupQuitConfirm", PopupData(PopupType::YES_NO, "Delete it?"));
  EXPECT_FALSE(Ui().Shows("one life") || Ui().Shows("-1"));
}

TEST_F(PopupTest, ReceivedItemsAppearInTurnAndABonusIsAddedLater) {
  Clock::SetTimeScale(0);
  ItemReceivedController::Context context;
  // The third number is a bonus: money shows x100 first, then +50 beside it, and ends as x150.
  context.ItemReceiveData.ItemStacks = {{"money", 100, 50}, {"unlimited_life", 2}, {"magnet", 3}};
  Manager::Add("ItemReceived", context);
  ASSERT_TRUE(RunUntil([] { return Scenes::FindComponent<ItemReceivedDisplay>() != nullptr; }));
  const auto& items = Scenes::FindComponent<ItemReceivedDisplay>()->CreatedItems;
  Wait(0.15);
  EXPECT_GT(items[1]->Object().LocalScale().x, 0);
  EXPECT_EQ(items[2]->Object().LocalScale().x, 0);

  // The checks from here on fall about 1.05, 1.45 and 2.45 seconds after the display was found.
  Wait(0.9);
  EXPECT_TRUE(Ui().Shows("x100"));
  EXPECT_FALSE(Ui().Shows("+50"));
  Wait(0.4);
  EXPECT_TRUE(Ui().Shows("+50") && Ui().Shows("2h") && Ui().Shows("x3"));
  Wait(1);
  EXPECT_TRUE(Ui().Shows("x150"));
  EXPECT_EQ(Scenes::FindComponent<ItemReceiveToast>(), nullptr);
}

TEST_F(PopupTest, WithNoContextItShowsOneWand) {
  // The braces make an empty std::any, so the scene has to fall back on its own item.
  Open("ItemReceived", {});
  Wait(1.2);
  EXPECT_TRUE(Ui().Shows("Unlock") && Ui().Shows("x1"));
  EXPECT_EQ(Scenes::FindComponent<ItemReceivedThumbnail>()->GetItemStack().ItemId, "match_wand");
}

TEST_F(PopupTest, TheQueueOpensEachPopupAfterTheOneBeforeAndTakesLatecomers) {
  PopupShowQueue queue({}, Note("."));
  // A queue with nothing in it still reports its end, and does so at once.
  queue.ExecuteQueue();
  EXPECT_EQ(notes, ".");

  queue.EnqueuePopup("Popup", PopupData(PopupType::OK, "1", Note("1")));
  queue.EnqueuePopup("Popup", PopupData(PopupType::OK, "2", Note("2")));
  queue.ExecuteQueue();
  // Added while the queue is already running, yet it must open in the same run.
  queue.EnqueuePopup("Popup", PopupData(PopupType::OK, "3", Note("3")));
  for (int i = 0; i < 3; ++i) {
    Wait(1);
    // The main screen and one popup: the queued ones must not pile up.
    EXPECT_EQ(Ui().screens.size(), 2U);
    Tap("OnOkButton");
  }
  Wait(1);
  EXPECT_EQ(notes, ".123.");
}

}  // namespace
}  // namespace shelfwise
