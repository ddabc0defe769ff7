/*
 * Drives the tools a development build gives its testers: the debug menu, the debug buttons on
 * other screens, the test bench and the stage viewer. TesterTest marks the build as a development
 * one before any launch, and Use opens the menu, taps one entry and leaves it closed. The tests
 * check that an entry takes effect, that it does nothing where it does not apply, and that a
 * release build shows none of it. StageViewerTest adds helpers that find goods by shelf, slot and
 * row and pick them through the camera.
 */
#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/items/matchable_renderer.h"
#include "board/score/combo_counter.h"
#include "board/score/score_manager.h"
#include "board/shelves/shelf.h"
#include "board/viewer/stage_setup_edit_mode.h"
#include "content/asset_load_wrapper.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/interface/cut_out.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "playerdata/lives/user_life_ticket.h"
#include "playerdata/quests/user_quest.h"
#include "screens/debug/debug_menu_anywhere.h"
#include "services/quality/graphic_quality_controller.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "tests/support/journey_test.h"

namespace shelfwise {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TesterTest : public JourneyTest {
 protected:
  // Set in the constructor because a launch reads the options; changing them later takes another
  // launch, as the release test does.
  TesterTest() { options.game.player.development = true; }

  void GoHome() {
    StorePlayer({.hasSeenHomeTutorial = true});
    LaunchToHome();
  }

  bool MenuIsOpen() const { return Ui().Shows("Debug menu"); }
  void OpenMenu() { DoubleTap("OnClick"); }

  /// Taps one entry, and leaves the menu closed.
  void Use(std::string_view entry) {
    OpenMenu();
    Tap(entry);
    // Some entries close the menu themselves, and then there is no Close to tap.
    if (MenuIsOpen()) Tap("Close");
  }
};

TEST_F(TesterTest, TheMenuOpensOnTwoQuickTapsAndThereIsOnlyEverOne) {
  GoHome();
  const Vec2 spot = Ui().FindButton("OnClick")->center;
  Tap("OnClick");
  // Too long for a pair, so this tap starts a new one; the next, 0.8 seconds later, completes it.
  Wait(1.5);
  Tap("OnClick");
  EXPECT_FALSE(MenuIsOpen());
  Wait(0.8);
  Tap("OnClick");
  EXPECT_TRUE(MenuIsOpen());
  driver->Tap(spot);
  // The same spot is tapped again under the open menu, which must neither close nor let the tap
  // reach Play.
  EXPECT_TRUE(MenuIsOpen());
  EXPECT_FALSE(Ui().FindButton("OnPlayButton"));

  Tap("Close");
  Tap("OnPlayButton");
  ReachStage(3);
  std::size_t openers = 0;
  // Looks through every scene, since entering the stage could have brought a second opener along.
  for (Scene* scene : Scenes::All()) openers += scene->Root().GetAllInChildren<DebugMenuAnywhere>().size();
  EXPECT_EQ(openers, 1);
}

TEST_F(TesterTest, AReleaseBuildShowsNothingToTheSameTaps) {
  StartStage({.hasSeenHomeTutorial = true});
  // The places are noted in a development run, because the release build has no such buttons to
  // look up.
  const Vec2 hiddenButton = Ui().FindButton("OnClick")->center;
  const Vec2 viewerButton = Ui().FindButton("DebugEditStage")->center;
  // Debug mode is switched on first, so the release run follows one in which a tester had it on.
  Use("ToggleDebugMode");

  const auto expectNothingOn = [&](const std::string& screen) {
    // Three quick taps on the hidden button, one more than the menu needs, then one where the
    // viewer button was.
    for (const Vec2& spot : {hiddenButton, hiddenButton, hiddenButton, viewerButton}) driver->Tap(spot);
    Wait(1);
    EXPECT_THAT(Ui().screens, ElementsAre(screen));
    EXPECT_FALSE(MenuIsOpen());
    for (const UiView::Button& button : Ui().buttons) EXPECT_FALSE(button.name.starts_with("Debug")) << button.name;
    EXPECT_FALSE(Scenes::FindComponent<DebugMenuAnywhere>());
  };
  options.game.player.development = false;
  LaunchToHome();
  expectNothingOn("Home");
  Tap("OnPlayButton");
  ReachStage(3);
  expectNothingOn("GameSort");
  EXPECT_FALSE(Scenes::IsRegistered("GameEdit"));
}

TEST_F(TesterTest, AForcedWinLeadsToTheWinScreenWithItsDebugButtons) {
  StartStage();
  Use("ToggleDebugMode");
  Use("Win");
  Reach("ResultWin");
  const int coins = Coins();
  Tap("DebugGiveMoney");
  EXPECT_TRUE(RunUntil([&] { return Coins() == coins + 100; }));
  Tap("DebugLoadWinScene");
  // The win screen must end up alone, with the stage below it gone.
  EXPECT_TRUE(RunUntil([&] { return Ui().screens == std::vector<std::string>{"ResultWin"}; }));
}

struct ForcedLoss {
  const char* entry;
  const char* prompt;
  // The plain loss records no reason, unlike the two that name a limit.
  GameSessionData::LoseReasonType reason;
};

class ForcedLossTest : public TesterTest, public testing::WithParamInterface<ForcedLoss> {};

INSTANTIATE_TEST_SUITE_P(
    , ForcedLossTest,
    testing::Values(ForcedLoss{"Lose", "RevivePrompt", GameSessionData::LoseReasonType::NotSet},
                    ForcedLoss{"LoseOutOfMove", "ReviveObjectivePrompt", GameSessionData::LoseReasonType::OutOfMove},
                    ForcedLoss{"LoseOutOfTime", "ReviveObjectivePrompt", GameSessionData::LoseReasonType::OutOfTime}));

TEST_P(ForcedLossTest, EndsTheStageAsThatLossWould) {
  // Both limits are set, since a loss by moves or time has no effect on a stage without them, yet
  // they are too generous to be reached during the test.
  WriteStage(3, TinyBoard::TwoSets, 300, 30);
  StartStage();
  Use(GetParam().entry);
  Reach(GetParam().prompt);
  EXPECT_EQ(Attempt().LoseReason, GetParam().reason);
  Tap("OnGiveUpButton");
  Reach("ResultLose");
  EXPECT_EQ(Lives(), 4);
}

TEST_F(TesterTest, AnEndingThatDoesNotApplyChangesNothing) {
  WriteStage(3, TinyBoard::TwoSets);
  GoHome();
  // At home there is no stage to end, so none of the four may do anything.
  for (const char* entry : {"Win", "Lose", "LoseOutOfMove", "LoseOutOfTime"}) Use(entry);
  Tap("OnPlayButton");
  ReachStage(3);
  // This stage has neither a move limit nor a clock; winning it afterwards shows that it was left
  // in play.
  for (const char* entry : {"LoseOutOfMove", "LoseOutOfTime"}) Use(entry);
  Wait(1);
  WinTwoSets();
  EXPECT_GE(Attempt().TimePlayedSec, 1);
}

TEST_F(TesterTest, GiftsAreSavedAndLivesCanBeBent) {
  GoHome();
  const std::vector<std::string> ids = {"magnet",     "add_shelf", "multiply_income", "clone_swap",
                                        "match_wand", "shuffle",   "time_booster"};
  std::map<std::string, int> before;
  OpenMenu();
  for (const std::string& id : ids) {
    before[id] = Owned(id);
    Tap("GivePowerup:" + id);
  }
  Tap("GivePowerups");
  Tap("GiveMoney");

  // Must come before the life is lost: at the normal pace it would take half an hour to return,
  // not 13 seconds.
  Tap("DebugFastRegenLife");
  Tap("DebugLoseLife");
  EXPECT_EQ(Lives(), 4);
  EXPECT_TRUE(RunUntil([] { return Lives() == 5; }, 13));
  Tap("DebugAddHourLife");
  EXPECT_TRUE(UserLifeTicket::IsUnLimitedTime());

  LaunchToHome();
  EXPECT_EQ(Coins(), 1000);
  // Each was given once by its own entry and once more by GivePowerups, which leaves out
  // time_booster. That makes 2, and 1 for the booster.
  for (const std::string& id : ids) EXPECT_EQ(Owned(id) - before[id], id == "time_booster" ? 1 : 2) << id;
}

TEST_F(TesterTest, TheSwitchesReachHomeAndTheBoard) {
  GoHome();
  EXPECT_FALSE(Ui().FindButton("DebugGetDailyReward"));
  for (const char* entry : {"ToggleDebugMode", "ToggleEasyCombo", "ToggleSelectableColor"}) Use(entry);
  Tap("DebugGetDailyReward");
  Reach("DailyReward");
  Tap("Close");

  WriteStage(3, TinyBoard::TwoSets);
  Tap("OnPlayButton");
  ReachStage(3);
  EXPECT_EQ(Stage().ScoreManager().ComboCounter().GetComboRetainDuration(), 30);
  // Held down and not released, because the colour shows while the good is picked.
  driver->Down(PointOf({0, 0}));
  EXPECT_EQ(ItemAt({0, 0}).CurrentRenderer()->meshRenderer->ShownColor(ShaderProperty::Color), (Color{0, 1, 0, 1}));
}

TEST_F(TesterTest, DebugModeAdvancesAQuestAndSkipsToTheNextDay) {
  StorePlayer({.stage = 20, .hasSeenHomeTutorial = true});
  LaunchToHome();
  Use("ToggleDebugMode");
  Tap("OpenDailyQuest");
  Reach("DailyQuest");
  Wait(1);
  const std::string questsBefore = UserQuest::Instance().Data().ToJson();
  Tap("DebugDoTask");
  Wait(0.5);
  // Compares the whole stored state, so the test need not know which quest of the day moved.
  EXPECT_NE(UserQuest::Instance().Data().ToJson(), questsBefore);
  Tap("DebugGoToNextDay");
  Reach("DailyReward");
}

TEST_F(TesterTest, QualityAndAntiAliasingGoRound) {
  Store(GraphicQualityController::QualityPrefKey, static_cast<int>(QualityLevel::Medium));
  GoHome();
  OpenMenu();
  // Starts from the stored Medium: one step up to High, then round to VeryLow and up again.
  for (const std::string level : {"High, 3", "VeryLow, 1", "Low, 1"}) {
    Tap("ToggleQualityLevel");
    EXPECT_THAT(log.all, Contains("Quality set to " + level));
  }
  // The last entry repeats the first to show that the round closes. Fxaa takes no multisampling,
  // so it reports 0 like None.
  for (const auto& [name, samples] : {std::pair{"Msaa2x", 2}, {"Msaa4x", 4}, {"Fxaa", 0}, {"None", 0}, {"Msaa2x", 2}}) {
    // Msaa2x comes twice, and its old log line would otherwise pass for the new one.
    log.Clear();
    Tap("ToggleAntiAlias");
    EXPECT_THAT(log.all, Contains(std::string("Antialias set to ") + name));
    EXPECT_EQ(Screen::Multisampling(), samples);
  }
}

TEST_F(TesterTest, TheServicesPanelsOpenAboveTheMenu) {
  GoHome();
  OpenMenu();
  Tap("LogFirebaseInstallationId");
  const std::string token = FirebaseRemoteConfigHelper::Instance().GetFirebaseInstallationId();
  EXPECT_THAT(token, testing::Not(IsEmpty()));
  // The id is logged as an error, so the log is emptied before going on.
  EXPECT_THAT(log.errors, ElementsAre(token));
  log.Clear();

  const std::filesystem::path cloudCopy = data.Path() / "cloud" / "SaveContainer";
  Tap("GiveMoney");
  // The copy has to exist first, or its absence after the deletion would prove nothing.
  ASSERT_TRUE(RunUntil([&] { return exists(cloudCopy); }));
  Tap("ShowSaveSelect");
  // Each panel is closed by its own button before the next entry is tapped, which works only if it
  // lies above the menu.
  Tap("ClosePicker");
  Tap("DeleteCloudSaves");
  EXPECT_TRUE(RunUntil([&] { return !exists(cloudCopy); }));

  Tap("ShowMediationDebugger");
  Tap("CloseDebugger");
  Tap("ShowDebugMenu");
  Tap("Reset");
  Tap("OpenTestGoogleSave");
  Reach("TestGoogleSave");
}

TEST_F(TesterTest, TheTestBenchLeavesNoVeilBehind) {
  GoHome();
  Use("OpenTestBench");
  Reach("TestBench");
  // Taken before the spawning, as the bench already has objects of its own.
  const int objects = Scenes::ObjectCount();
  Tap("Spawn");
  EXPECT_GE(Scenes::ObjectCount(), objects + 100);
  Tap("StartSteps");
  EXPECT_EQ(CutOut::All().size(), 1);
  Tap("OnKeyBack");
  Reach("Home");
  // The veil was up when the bench was left; if it stayed, it would lie over home.
  EXPECT_THAT(CutOut::All(), IsEmpty());
  EXPECT_TRUE(RunUntil([&] { return Ui().FindButton("OnPlayButton") != nullptr; }));
}

class StageViewerTest : public TesterTest {
 protected:
  /// Stage 3 is `TinyBoard::TwoSets`: "apple apple _", "apple duck duck" and "_ duck _".
  void OpenViewer() {
    WriteStage(3, TinyBoard::TwoSets);
    StartStage();
    Tap("DebugEditStage");
    Reach("GameEdit");
    Wait(1);
  }

  void Submit(const std::string& text) {
    Tap("OnStageIdSubmit");
    driver->Type(text);
    Wait(1);
  }

  static StageSetupEditMode& Viewer() { return *Ref(StageSetupEditMode::EditModeInstance()); }
  // Row 0 is the front one. Look a good up again after an exchange, since another then stands in
  // that slot.
  static MatchableItemBase& Good(Slot slot, int row = 0) {
    return *Viewer().CreatedShelves().at(slot.shelf)->Rows().at(row)->Items().at(slot.slot);
  }

  /// `height` is above the good's foot.
  void Select(const MatchableItemBase& good, float height = 0.3F) {
    // Aims at the slot a good belongs to, not at where it is drawn, so a good still on its way is
    // tapped at its destination.
    const Vec3 point = good.Shelf().GetItemPosition(good.RowId(), good.PositionId()).value() + Vec3(0, height, 0);
    driver->Tap(Driver::Flip(Camera::Main()->WorldToScreenPoint(point)));
    Wait(0.1);
  }

  // The id alone is not enough: the mesh must have followed it, and the good must have come to
  // rest in its slot.
  static void ExpectInItsSlotAs(const MatchableItemBase& good, const std::string& id) {
    EXPECT_EQ(good.GetId(), id);
    EXPECT_EQ(good.CurrentRenderer()->meshRenderer->GetMesh(), AssetLoadWrapper::LoadMesh(id));
    const Vec3 slot = good.Shelf().GetItemPosition(good.RowId(), good.PositionId()).value();
    EXPECT_LT(glm::distance(good.Object().Position(), slot), 0.001F);
  }
};

TEST_F(StageViewerTest, TwoGoodsExchangeAndTheStageIsThenPlayedAsAuthored) {
  OpenViewer();
  Select(Good({0, 1}));
  Select(Good({0, 1}));  // Twice clears the selection.
  Select(Good({0, 0}));
  Wait(2);
  // Had the first selection survived, {0, 0} would have completed that pair and this tap would
  // exchange nothing.
  Select(Good({2, 1}));
  Wait(1.5);
  ExpectInItsSlotAs(Good({0, 0}), "duck");
  ExpectInItsSlotAs(Good({2, 1}), "apple");
  ExpectInItsSlotAs(Good({0, 1}), "apple");

  Tap("Play");
  ReachStage(3);
  // The exchange changed the viewer alone; played, the stage has its apple back at {0, 0}.
  EXPECT_EQ(ItemAt({0, 0}).GetId(), "apple");
  WinTwoSets();
}

TEST_F(StageViewerTest, AGoodCanBeExchangedFromBehindAnotherAndAgainInMidSwap) {
  WriteStage(4, TinyBoard::DeadEnd);
  OpenViewer();
  Submit("4");
  Wait(1);
  Select(Good({0, 1}));
  // The good in the row behind shows above the front one, so the tap goes higher.
  Select(Good({0, 0}, 1), 0.5F);
  // Far less than an exchange takes, so the next one begins while this is under way.
  Wait(0.2);
  Select(Good({1, 1}));
  Select(Good({0, 1}), 0.1F);  // It has come forward, and so shows lower.
  Wait(1.5);
  // The duck from {0, 1} went behind and the apple came forward. That apple then changed places
  // with the duck at {1, 1}.
  ExpectInItsSlotAs(Good({0, 0}, 1), "duck");
  ExpectInItsSlotAs(Good({1, 1}), "apple");
  ExpectInItsSlotAs(Good({0, 1}), "duck");
}

TEST_F(StageViewerTest, AnotherNumberShowsThatStageAndPlayStartsIt) {
  OpenViewer();
  Submit("150");
  // Stage 150 is shown with the data of stage 59, while the label keeps the number typed.
  EXPECT_EQ(Viewer().Data().GetId(), 59);
  EXPECT_TRUE(Ui().Shows("150"));
  Submit("12");
  Tap("Play");
  ReachStage(12);
}

TEST_F(StageViewerTest, ANumberThatIsNoneOrHasNoStageDoesNoHarm) {
  OpenViewer();
  const Ref<StageSetupEditMode> shown = Viewer();
  // No text, a word, a fraction, digits with a letter behind them, and a number too large for 32
  // bits. "12x" must not pass for 12.
  for (const char* text : {"", "seven", "1.5", "12x", "99999999999"}) {
    Submit(text);
    Tap("Play");
    Wait(0.5);
    // If Play had acted on the text, the viewer would be gone.
    ASSERT_TRUE(shown) << text;
  }

  Submit("-4");
  // A valid number without a stage is accepted and empties the shelves; the failure comes with
  // Play, and costs no life.
  EXPECT_THAT(Viewer().CreatedShelves(), IsEmpty());
  Tap("Play");
  Tap("OnOkButton");
  Reach("Home");
  EXPECT_EQ(Lives(), 5);
  // Exactly one error, so the five refused texts logged none.
  EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("Stage -4 cannot be opened")));
  log.Clear();
}

}  // namespace
}  // namespace shelfwise
