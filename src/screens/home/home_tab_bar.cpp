/*
 * Builds the row of three tabs and links each to the objects it shows. A tap on a tab goes to two
 * listeners: the tab's ButtonSwitchTab, which takes part in the switching, and a method of the
 * screen that records the tap. The SwitchTabAnim of each tab joins the list of the one menu on the
 * bar, and AddHomeTabBar then gives each its page.
 */
#include "screens/home/home_tab_bar.h"

#include "screens/home/home_controller.h"
#include "widgets/kit/kit.h"
#include "widgets/tabs/button_switch_tab.h"
#include "widgets/tabs/switch_tab_anim.h"
#include "widgets/tabs/switch_tab_menu_anim.h"

namespace shelfwise {
namespace {

// Three tabs of 340 make a row of 1020.
constexpr Vec2 kTabSize{340, kHomeTabBarHeight};
/// How far the bar's colour reaches past the safe area, to the edges of any screen.
constexpr float kBleed = 300;
// The strip of lip colour that stays visible along the top edge of the bar.
constexpr float kRimHeight = 12;
/// The active tab rises above the bar, and its lip is out of sight below.
constexpr Insets kRaisedInsets{8, -22, 8, -kBleed};

// What differs between the tabs; `logTap` is a method of the screen, called at each tap.
struct TabOptions {
  const char* name;
  const char* icon;
  const char* caption;
  void (HomeController::*logTap)();
};

void AddGround(ui::Node bar) {
  const ui::ToneColors violet = ui::ColorsOf(Tone::Violet);
  // The lip's colour goes down first, over the full height and 300 beyond it on three sides.
  ui::Stretch(ui::Backdrop(bar, violet.lip, ui::kInk), {-kBleed, 0, -kBleed, -kBleed});
  // Its bottom inset is 200 - 12 = 188, so this gradient covers just the top 12 units of the bar.
  ui::Stretch(ui::Backdrop(bar, violet.top, violet.bottom), {-kBleed, 0, -kBleed, kHomeTabBarHeight - kRimHeight});
}

SwitchTabAnim& AddTab(HomeController& screen, SwitchTabMenuAnim& menu, const TabOptions& options) {
  SceneObject& object = ui::Box(menu, {.size = kTabSize}).Object();
  Button& button = ui::MakeButton(object, options.name);
  auto& look = object.Add<ButtonSwitchTab>();
  // The negative top inset lifts the tile 22 above the bar.
  look.enableBackground = ui::Stretch(ui::Panel(object, {.surface = ui::Surface::Tile}), kRaisedInsets).Object();
  look.icon = ui::Picture(object, options.icon, {.size = Vec2(112), .at = {ui::kCenter, {0, 26}}}).Object();
  ui::Label(object, {.text = options.caption, .fontSize = 42, .at = {ui::kBottom, {0, 10}}});
  button.onClick.Subscribe(&look, &ButtonSwitchTab::OnClickTab);
  button.onClick.Subscribe(&screen, options.logTap);

  auto& tab = object.Add<SwitchTabAnim>();
  tab.buttonSwitch = look;
  // The menu knows its tabs through this list, which has the order of the AddTab calls: Shop,
  // Home, Skins.
  menu.tabAnims.emplace_back(tab);
  return tab;
}

}  // namespace

SwitchTabAnim& AddHomeTabBar(HomeController& screen, ui::Node parent, const HomeTabPages& pages) {
  auto& bar =
      ui::Row(parent, {.name = "TabBar", .spacing = 0, .size = {ui::kFill, kHomeTabBarHeight}, .at = {ui::kBottom}});
  AddGround(bar);
  auto& menu = bar.Object().Add<SwitchTabMenuAnim>();
  auto& shop = AddTab(screen, menu, {"ShopTab", "Icons/shop", "Shop", &HomeController::LogEvent_ShopTabTap});
  auto& home = AddTab(screen, menu, {"HomeTab", "Home/cottage", "Home", &HomeController::LogEvent_HomeTabTap});
  auto& skins = AddTab(screen, menu, {"SkinTab", "Icons/skin", "Skins", &HomeController::LogEvent_SkinTabTap});
  shop.activateObjects = pages.shop;
  home.activateObjects = pages.home;
  // Only Home is marked, in keeping with the side pages, which are built inactive.
  home.isSelectOnInit = true;
  skins.activateObjects = pages.skins;
  return shop;
}

}  // namespace shelfwise
