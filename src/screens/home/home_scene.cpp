/*
 * Assembles the home screen from nested layers and wires its buttons, and lays out a small popup
 * that tells where coins come from. BuildHome creates the controller first, because the helpers
 * subscribe its methods to the buttons and add their sliding layers to its _uiAnimsOnOpen list.
 * The pages come next and the two bars after them, since the tab bar takes the finished pages and
 * KeepShopFromStacking needs both the coin button and the Shop tab. Both bars hang from the safe
 * area rather than from a page, so they stay while the pages change.
 */
#include "screens/home/home_scene.h"

#include "content/asset_load_wrapper.h"
#include "engine/graphics/camera.h"
#include "engine/interface/button.h"
#include "engine/interface/shine_sweep.h"
#include "engine/scene.h"
#include "screens/debug/debug_menu_scene.h"
#include "screens/home/daily_reward_badge.h"
#include "screens/home/get_more_coin_popup_controller.h"
#include "screens/home/home_controller.h"
#include "screens/home/home_tab_bar.h"
#include "screens/home/storefront.h"
#include "screens/quests/daily_quest_controller.h"
#include "screens/quests/daily_quest_notification.h"
#include "screens/rewards/daily_reward_controller.h"
#include "screens/shop/shop_scenes.h"
#include "screens/tutorial/tutorial_scenes.h"
#include "toolkit/animation/simple_anim_object.h"
#include "toolkit/animation/simple_anim_slide_relative.h"
#include "widgets/ads/ad_buttons.h"
#include "widgets/attention/object_animation_shaking.h"
#include "widgets/currency/counters.h"
#include "widgets/currency/currency_display.h"
#include "widgets/debug/debug_mode_button.h"
#include "widgets/kit/kit.h"
#include "widgets/kit/shortcut.h"
#include "widgets/navigation/open_popup_button.h"
#include "widgets/navigation/play_level_ui.h"
#include "widgets/tabs/switch_tab_anim.h"

namespace shelfwise {
namespace {

// Also the top inset of the side pages and the drop of the quest shortcut, so a change here moves
// them along with the bar.
constexpr float kTopBarHeight = 170;
constexpr Vec2 kPlaySize{540, 224};
/// The middle of the Play button, above the bottom of the safe area, and of the shortcuts to each side of it.
constexpr float kPlayHeight = 376;
// Sideways from the middle of the Play button: the gift sits at -400 and the rewarded coins at
// +400.
constexpr float kShortcutDistance = 400;

/// A layer that covers `parent`, and lies `away` from there while the interface is hidden.
RectTransform& SlidingLayer(HomeController& screen, ui::Node parent, const char* name, Vec2 away) {
  RectTransform& layer = ui::Box(parent, {.name = name});
  auto& slide = layer.Object().Add<SimpleAnimSlideRelative>();
  // The slide has no trigger of its own, because the screen plays it through the list below.
  slide.triggerAnim = TimeTriggerAnim::NotSet;
  slide.posStart = away;
  slide.showEase = Ease::OutCubic;
  slide.hideEase = Ease::InQuad;
  // A layer that is missing from this list would not move with the rest of the interface.
  screen._uiAnimsOnOpen.emplace_back(layer.Object().Add<SimpleAnimObject>());
  return layer;
}

/// Answers the coin counter, which is a button to the shop.
Button& AddTopBar(HomeController& screen, ui::Node safeArea) {
  // The 400 exceeds the bar's 170, so the hidden bar clears the top of the safe area with 230
  // units to spare.
  auto& layer = SlidingLayer(screen, safeArea, "TopBar", {0, 400});
  auto& bar = ui::Row(
      layer, {.spacing = 0, .padding = Insets::Sides(40, 0), .size = {ui::kFill, kTopBarHeight}, .at = {ui::kTop}});
  SceneObject& lives = ui::LivesCounter(bar, {.plus = true}).Object();
  // The result is used unchecked, so the counter must have a Button among its children.
  lives.GetInChildren<Button>()->onClick.Subscribe(&screen, &HomeController::LogEvent_MoreLifeTap);
  ui::Spacer(bar, 60);
  Button& coins = *ui::CoinCounter(bar, {.plus = true}).Object().GetInChildren<Button>();
  coins.onClick.Subscribe(&screen, &HomeController::LogEvent_MoreCoinTap);
  ui::Spacer(bar);
  ui::Button(bar, {.name = "ShowSettings", .icon = "Icons/settings", .tone = Tone::Blue, .size = Vec2(120)}, screen,
             &HomeController::ShowSettings);
  return coins;
}

/// On the Shop tab the coin counter's "+" would only open a second shop over it, so there it is neither shown nor
/// tapped.
void KeepShopFromStacking(SwitchTabAnim& shopTab, Button& coins) {
  // Looked up by name and used unchecked, so the counter's button must keep a descendant called
  // "Plus".
  SceneObject& plus = *coins.Object().Find("Plus");
  // Disables the button alone and not its object, so the balance stays in view on the Shop tab.
  const auto show = [&coins, &plus](bool shown) {
    plus.SetActive(shown);
    coins.SetEnabled(shown);
  };
  // Both handlers copy `show`, which is a local and gone once this function returns. What it
  // refers to, the button and its plus, belongs to the scene.
  shopTab.onShowTabEvent.Subscribe(&coins, [show] { show(false); });
  shopTab.onHideTabEvent.Subscribe(&coins, [show] { show(true); });
}

void AddPlayButton(HomeController& screen, ui::Node parent) {
  auto& play = ui::Button(parent, {.name = "OnPlayButton", .size = kPlaySize}, screen, &HomeController::OnPlayButton);
  ui::Label(play, {.text = "Play",
                   .style = ui::TextStyle::Title,
                   .fontSize = 94,
                   .tone = Tone::Green,
                   .at = {ui::kCenter, {0, 38}}});
  // This label gets no text here; the PlayLevelUI on the same object is there for that.
  ui::Label(play, {.fontSize = 48, .tone = Tone::Green, .at = {ui::kCenter, {0, -46}}}).Object().Add<PlayLevelUI>();
  play.Object().Add<ShineSweep>();
}

/// It starts inactive, and wiggles while it is active.
SceneObject& AddAlertBadge(ui::Node button) {
  SceneObject& badge = ui::Badge(button, {.text = "!"}).root.Object();
  badge.Add<ObjectAnimationShaking>().loop = true;
  badge.SetActive(false);
  return badge;
}

void AddGiftButton(HomeController& screen, ui::Node parent) {
  auto& gift = ui::Shortcut(parent, "ShowDailyReward", "Icons/gift", "Gift", {ui::kCenter, {-kShortcutDistance, 0}});
  gift.onClick.Subscribe(&screen, [] { DailyRewardController::ShowDailyReward(); });
  // The badge starts hidden, and from here on DailyRewardBadge holds it.
  gift.Object().Add<DailyRewardBadge>().badge = AddAlertBadge(gift);
  ui::DebugModeButton(parent, "DebugGetDailyReward", "Gift", {ui::kCenter, {-kShortcutDistance, 160}})
      .onClick.Subscribe(&screen, &HomeController::DebugGetDailyReward);
}

// The handler keeps the pointer and not a copy of the text, so `sceneName` must outlive the
// button, as a scene name constant does.
void OpenOnClick(Button& button, const char* sceneName) {
  auto& opener = button.Object().Add<OpenPopupButton>();
  button.onClick.Subscribe(&opener, [&opener, sceneName] { opener.OpenPopup(sceneName); });
}

SceneObject& AddQuestButton(ui::Node parent) {
  // Lowered by the height of the top bar, so that the shortcut starts right beneath it.
  auto& quests = ui::Shortcut(parent, "OpenDailyQuest", "Icons/quest", "Quests", {ui::kTopLeft, {26, -kTopBarHeight}});
  SceneObject& object = quests.Object();
  OpenOnClick(quests, DailyQuestController::DAILYQUEST_SCENE_NAME);

  SceneObject& badge = AddAlertBadge(quests);
  auto& notification = object.Add<DailyQuestNotification>();
  // The badge follows these two events alone: it stays hidden until the first onNotify, and an
  // onClear hides it again.
  notification.onNotify.Subscribe(&badge, [&badge] { badge.SetActive(true); });
  notification.onClear.Subscribe(&badge, [&badge] { badge.SetActive(false); });
  return object;
}

SceneObject& AddHomePage(HomeController& screen, ui::Node safeArea) {
  SceneObject& page = ui::Box(safeArea, {.name = "HomePage"}).Object();
  // Both sliding layers are children of the page, so they disappear with it when another tab is
  // chosen. The 760 is just over the 752 of the box below, which therefore leaves the safe area
  // completely.
  auto& bottom = SlidingLayer(screen, page, "Actions", {0, -760});
  // The box is twice kPlayHeight tall and stands on the bottom edge, so its centre, where the
  // buttons are placed, lies 376 above that edge.
  auto& actions = ui::Box(bottom, {.size = {ui::kFill, 2 * kPlayHeight}, .at = {ui::kBottom}});
  AddPlayButton(screen, actions);
  AddGiftButton(screen, actions);
  AddRewardAdCoinButton(actions, {ui::kCenter, {kShortcutDistance, 0}});

  SceneObject& questButton = AddQuestButton(SlidingLayer(screen, page, "Quests", {-400, 0}));
  // The tutorial is given the quest button, which is why AddQuestButton answers its object.
  AddHomeTutorial(screen.Object(), questButton);
  return page;
}

/// On the corner of the shop's frame.
void AddMoreCoinsHelp(ui::Node shopPage) {
  auto& help = ui::Button(shopPage, {.name = "OpenGetMoreCoin",
                                     .tone = Tone::Blue,
                                     .shape = ui::ButtonShape::Round,
                                     .size = Vec2(116),
                                     .at = {ui::kTop, {460, -50}}});
  ui::Label(help, {.text = "?", .fontSize = 72, .tone = Tone::Blue, .at = {ui::kCenter, {0, 6}}});
  OpenOnClick(help, GetMoreCoinPopupController::GETMORECOINPOPUP_SCENE_NAME);
}

/// A page of its own colour, between the top bar and the tabs.
struct SidePage {
  // The two halves have different parents: the backdrop fills the whole canvas, also outside the
  // safe area, while the content stays within it. They have to be switched together.
  SceneObject& backdrop;
  SceneObject& content;
};

SidePage AddSidePage(ui::Node backdrops, ui::Node safeArea, const char* name, Color top, Color bottom) {
  // The insets run left, top, right, bottom: 170 is left free for the top bar and 200 for the
  // tabs.
  SceneObject& content =
      ui::Stretch(ui::Box(safeArea, {.name = name}), {0, kTopBarHeight, 0, kHomeTabBarHeight}).Object();
  SceneObject& backdrop = ui::Backdrop(backdrops, top, bottom).Object();
  // Both halves start hidden, to agree with the tab bar, which selects Home at first.
  content.SetActive(false);
  backdrop.SetActive(false);
  return {backdrop, content};
}

}  // namespace

void BuildHome(Scene& scene) {
  auto& screen = scene.Root().Add<HomeController>();
  screen._loginTask = AssetLoadWrapper::LoadQuestTaskTypeData("Login");
  screen.camera = AddStorefrontCamera(scene.Root());
  // The storefront stands in the world and not on the canvas, so it is handed to the Home tab next
  // to the page and is hidden with it.
  SceneObject& storefront = AddStorefront(scene.Root());

  Canvas& canvas = ui::ScreenCanvas(screen);
  screen.SetCanvas(canvas);
  // Made ahead of the safe area, so that the colours lie beneath the pages.
  auto& backdrops = ui::Box(canvas, {.name = "Backdrops"});
  auto& safeArea = ui::SafeArea(canvas);

  SceneObject& home = AddHomePage(screen, safeArea);
  const SidePage shop = AddSidePage(backdrops, safeArea, "ShopPage", Color::Hex(0x8fd8ff), Color::Hex(0x5a9ff0));
  const SidePage skins = AddSidePage(backdrops, safeArea, "SkinPage", Color::Hex(0xffc9dd), Color::Hex(0xc594f5));

  BuildCoinShopPage(shop.content);
  AddMoreCoinsHelp(shop.content);
  BuildSkinShopPage(skins.content);

  Button& coins = AddTopBar(screen, safeArea);
  SwitchTabAnim& shopTab = AddHomeTabBar(
      screen, SlidingLayer(screen, safeArea, "Tabs", {0, -420}),
      {.shop = {shop.backdrop, shop.content}, .home = {storefront, home}, .skins = {skins.backdrop, skins.content}});
  KeepShopFromStacking(shopTab, coins);
  AddDebugMenu(scene.Root());
}

void BuildGetMoreCoinPopup(Scene& scene) {
  auto& screen = scene.Root().Add<GetMoreCoinPopupController>();
  auto& card = ui::PopupCard(screen, {.title = "More coins", .close = "Close"});
  ui::Showcase(card, "Icons/coins_pile");
  ui::Label(card, "Earn coins by winning levels, chaining combos and claiming your daily gift.", ui::TextStyle::Body);
  // The button calls the handler that every Controller has for the back key, so both ways out of
  // the popup are the same.
  ui::Button(card, {.name = "OnKeyBack", .label = "Got it"}, screen, &Controller::OnKeyBack);
}

}  // namespace shelfwise
