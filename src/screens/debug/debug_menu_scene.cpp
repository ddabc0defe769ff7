/*
 * Builds the testers' menu and the hidden button that opens it, in development builds.
 * `AddDebugMenu` makes the opener and gives it three canvases: the button's below the screens, the
 * menu's above them, and the frame rate's on top. `MenuLayout` fills the card section by section;
 * beginning a section or grid sets the grid and tone that the entries after it use. Most entries
 * call the `DebugMenu` component on the card, and those whose result the menu would cover also
 * close it through the opener.
 */
#include "screens/debug/debug_menu_scene.h"

#include "board/board_debug_switches.h"
#include "content/asset_load_wrapper.h"
#include "content/powerup_data.h"
#include "engine/player.h"
#include "playerdata/inventory/items_id.h"
#include "screens/debug/debug_menu.h"
#include "screens/debug/debug_menu_anywhere.h"
#include "screens/debug/test_bench_controller.h"
#include "screens/debug/test_google_save_controller.h"
#include "toolkit/debug/debug_mode_toggle.h"
#include "toolkit/debug/debug_switch_active.h"
#include "toolkit/debug/fps_counter.h"
#include "toolkit/screen_stack/manager.h"
#include "widgets/ads/ad_buttons.h"
#include "widgets/currency/life_ticket_regen_countdown.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

/// The hidden button lies under every screen, so that it never takes a tap meant for a control.
constexpr int kOpenerSortOrder = -1;
// Above the test bench's own controls, which lie at 820.
constexpr int kMenuSortOrder = 850;
/// Just below the settings or pause button.
constexpr ui::Spot kOpenerSpot{ui::kTopRight, {-24, -180}};

constexpr float kCardWidth = 1000;
constexpr float kGap = 12;
// Three to a row take 3 × 278 + 2 × 12 = 858 of the card's 1000; a fourth would need 1148.
constexpr Vec2 kEntrySize{278, 100};
// The seven powerups and their six gaps take 7 × 112 + 6 × 12 = 856, about the width of three
// entries.
constexpr Vec2 kPowerupSize{112};
constexpr int kCoinsGiven = 1000;

/// Builds the entries, a section at a time.
class MenuLayout {
 public:
  MenuLayout(ui::Card& card, DebugMenuAnywhere& opener)
      : card(card), opener(opener), menu(card.Object().Add<DebugMenu>()) {}

  void AddGifts() {
    Caption("Give");
    auto& row = ui::Row(card, {.spacing = kGap});
    // The time booster has a button here, though `GivePowerups` leaves it out.
    for (const char* id :
         {ItemsId::PU_Magnet, ItemsId::PU_AddShelf, ItemsId::PU_MultiplyIncome, ItemsId::PU_TimeBooster,
          ItemsId::PU_CloneSwap, ItemsId::PU_MatchWand, ItemsId::PU_Shuffle}) {
      const PowerupData* powerup = AssetLoadWrapper::LoadPowerupData(id);
      if (!powerup) continue;
      const std::string icon = AssetLoadWrapper::Join(AssetLoadWrapper::ITEM_ICON_PATH, id);
      // The action captures the `DebugMenu` component and not `this`, as the layout is a local of
      // `AddMenu` and is gone by the time of a tap. It keeps the `powerup` pointer, so the loaded
      // data has to outlive the button.
      ui::Button(row, {.name = "GivePowerup:" + powerup->ID, .icon = icon, .tone = Tone::Violet, .size = kPowerupSize},
                 menu, [&menu = menu, powerup] { menu.GivePowerup(*powerup); });
    }
    BeginGrid(Tone::Violet);
    Entry("GivePowerups", "Powerups", &DebugMenu::GivePowerups);
    Entry("GiveMoney", fmt::format("{} coins", kCoinsGiven), [&menu = menu] { menu.GiveMoney(kCoinsGiven); });
  }

  void AddEndings() {
    BeginSection("End the stage", Tone::Green);
    CloseAfter(Entry("Win", "Win", &DebugMenu::Win));
    // A second grid changes the tone to red without a new caption, so the losses stay under the
    // same heading as the win.
    BeginGrid(Tone::Red);
    CloseAfter(Entry("Lose", "Dead end", &DebugMenu::Lose));
    CloseAfter(Entry("LoseOutOfMove", "Out of moves", &DebugMenu::LoseOutOfMove));
    CloseAfter(Entry("LoseOutOfTime", "Out of time", &DebugMenu::LoseOutOfTime));
  }

  void AddLives() {
    BeginSection("Lives", Tone::Orange);
    Entry("DebugLoseLife", "Lose one", &LifeTicketRegenCountdown::DebugLoseLife);
    Entry("DebugFastRegenLife", "Fast refill", &LifeTicketRegenCountdown::DebugFastRegenLife);
    Entry("DebugAddHourLife", "Free hour", &LifeTicketRegenCountdown::DebugAddHourLife);
  }

  void AddDeviceAndServices() {
    BeginSection("Device and services", Tone::Blue);
    Entry("ToggleQualityLevel", "Quality", &DebugMenu::ToggleQualityLevel);
    Entry("ToggleAntiAlias", "Anti-alias", &DebugMenu::ToggleAntiAlias);
    Entry("LogFirebaseInstallationId", "Log install id", &DebugMenu::LogFirebaseInstallationId);
    Entry("ShowSaveSelect", "Cloud saves", &DebugMenu::ShowSaveSelect);
    Entry("DeleteCloudSaves", "Delete cloud", &DebugMenu::DeleteCloudSaves);
    // These two make their own buttons, so they are handed the grid and the size to line up with
    // the entries.
    AddMediationDebuggerButton(*grid, kEntrySize);
    AddConsentDebugButton(*grid, kEntrySize);
    // The save test is a popup added over the present screen, while the bench is loaded as a
    // screen of its own.
    CloseAfter(Entry("OpenTestGoogleSave", "Save test", [] { Manager::Add(TestGoogleSaveController::kSceneName); }));
    CloseAfter(Entry("OpenTestBench", "Test bench", [] { Manager::Load(TestBenchController::kSceneName); }));
  }

  void AddSwitches() {
    ui::Spacer(card, kGap);
    BeginGrid(Tone::Green);
    Switch("ToggleDebugMode", "Debug mode", false).Object().Add<DebugModeToggle>().uiType =
        DebugModeToggle::InteractType::Toggle;
    // The handler flips the flag and does not look at the switch's position. The switch therefore
    // has to start from the flag's present value, or the two would show opposite states from then
    // on.
    Switch("ToggleEasyCombo", "Easy combo", boardDebugSwitches->EasyCombo)
        .onClick.Subscribe(&menu, &DebugMenu::ToggleEasyCombo);
    Switch("ToggleSelectableColor", "Held colour", boardDebugSwitches->SelectableColor)
        .onClick.Subscribe(&menu, &DebugMenu::ToggleSelectableColor);
  }

 private:
  void Caption(const char* text) {
    ui::Label(card, {.text = text, .style = ui::TextStyle::Note, .align = TextAlign::Left});
  }

  // Has to run before the first `Entry` or `Switch`, since `grid` starts out null and both
  // dereference it. What was added earlier keeps its grid and tone.
  void BeginGrid(Tone entryTone) {
    grid = ui::Grid(card, {.spacing = kGap});
    tone = entryTone;
  }

  void BeginSection(const char* caption, Tone entryTone) {
    Caption(caption);
    BeginGrid(entryTone);
  }

  template <class Action>
  ui::KitButton& Entry(const char* name, const std::string& label, Action action) {
    return ui::Button(*grid, {.name = name, .label = label, .tone = tone, .size = kEntrySize}, menu, action);
  }

  /// For an entry whose outcome the menu would hide.
  ui::KitButton& CloseAfter(ui::KitButton& entry) {
    // A second subscriber beside the entry's own action, with the opener as its target.
    entry.onClick.Subscribe(&opener, &DebugMenuAnywhere::Close);
    return entry;
  }

  Toggle& Switch(const char* name, const char* label, bool isOn) {
    // Taller than an entry, 150 against 100, to make room for the label above the switch.
    auto& column = ui::Column(*grid, {.spacing = 4, .size = {kEntrySize.x, 150}});
    ui::Label(column, label, ui::TextStyle::Note);
    return ui::Switch(column, {.name = name, .isOn = isOn});
  }

  ui::Card& card;
  DebugMenuAnywhere& opener;
  DebugMenu& menu;
  Ref<RectTransform> grid;
  Tone tone = Tone::Blue;
};

SceneObject& AddMenu(DebugMenuAnywhere& opener) {
  Canvas& canvas = ui::ScreenCanvas(opener, kMenuSortOrder);
  ui::Dimmer(canvas);
  auto& card = ui::PlainCard(ui::SafeArea(canvas), {.title = "Debug menu", .width = kCardWidth, .spacing = kGap});
  MenuLayout layout(card, opener);
  layout.AddGifts();
  layout.AddEndings();
  layout.AddLives();
  layout.AddDeviceAndServices();
  layout.AddSwitches();
  // Not in the corner, where one tap too many on the hidden button would land on it.
  ui::Button(card, {.name = "Close", .label = "Close", .tone = Tone::Grey, .size = kEntrySize}, opener,
             &DebugMenuAnywhere::Close);
  // Stays hidden until `DebugMenuAnywhere::OnClick` activates it.
  canvas.Object().SetActive(false);
  return canvas.Object();
}

Button& AddHiddenButton(ui::Node safeArea) {
  SceneObject& object = ui::Box(safeArea, {"OnClick", Vec2(ui::kMinTouchSize), kOpenerSpot}).Object();
  ui::MakeTouchable(object);
  return object.Add<Button>();
}

void AddFrameRate(ui::Node safeArea) {
  Text& label = ui::Label(safeArea, {.name = "FrameRate", .fontSize = 36, .at = {ui::kTop}});
  label.Object().Add<FPSCounter>().fps = label;
  label.Object().Add<DebugSwitchActive>().listenToDebugModeChange = true;
}

}  // namespace

void AddDebugMenu(SceneObject& root) {
  if (!Player::IsDevelopmentBuild()) return;
  auto& opener = root.AddChild("DebugMenuAnywhere").Add<DebugMenuAnywhere>();
  // `Start` subscribes to `m_Button`, so this has to be set before that runs; `OnClick` needs
  // `debugMenu` in the same way.
  opener.m_Button = AddHiddenButton(ui::SafeArea(ui::ScreenCanvas(opener, kOpenerSortOrder)));
  opener.debugMenu = AddMenu(opener);
  // At 851, one above the menu, so that the menu does not cover the reading.
  AddFrameRate(ui::SafeArea(ui::ScreenCanvas(opener, kMenuSortOrder + 1)));
}

}  // namespace shelfwise
