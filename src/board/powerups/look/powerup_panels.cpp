/*
 * Lays out the bar of powerup buttons, the popup in which boosters are chosen, and the dialog that
 * presents an unlocked powerup. Bar and popup share two steps: AddButton makes the tile, binds the
 * tap and enters the button in the manager's list, then FillButton adds the icon, badges and lock.
 * A powerup whose data cannot be loaded gets no button, and the rest are laid out without it. The
 * popup and the unlocker's shield start hidden.
 */
#include "board/powerups/look/powerup_panels.h"

#include "board/powerups/interface/ingame_powerup_use_button.h"
#include "board/powerups/interface/powerup_unlocker.h"
#include "board/powerups/interface/startup_powerup.h"
#include "board/powerups/interface/startup_powerup_toggle.h"
#include "board/powerups/look/powerup_effects.h"
#include "board/powerups/look/untimed_wording.h"
#include "board/powerups/powerup_manager.h"
#include "content/asset_load_wrapper.h"
#include "content/powerup_data.h"
#include "playerdata/inventory/items_id.h"
#include "toolkit/animation/simple_anim_fade.h"
#include "widgets/kit/kit.h"
#include "widgets/popups/item_pieces.h"
#include "widgets/reveal/pop_in.h"

namespace shelfwise {
namespace {

constexpr Vec2 kBarButtonSize{190, 168};
constexpr Vec2 kToggleSize{176, 176};
// Keeps the bar 24 units above the height reserved for the banner.
constexpr float kBarLift = ui::kBannerHeight + 24;
constexpr ui::Spot kBadgeSpot{ui::kBottomRight, {-12, 24}};
// This makes the icon about 128 across on the bar's 168-high tiles, and about 134 on the 176-high
// toggles.
constexpr float kIconShare = 0.76F;  // Of the button's height.
constexpr Vec2 kOnFace{0, 9};
constexpr float kDimSeconds = 0.2F;

struct Booster {
  const char* id;
  const char* caption;
  // Null keeps the usual caption on a stage without a time limit.
  const char* captionWhenUntimed = nullptr;
};

/// From left to right, as they unlock. They are used from right to left, so that the magnet's coins are doubled too.
constexpr Booster kBoosters[] = {
    {ItemsId::PU_Magnet, "Magnet"},
    {ItemsId::PU_AddShelf, "Extra\nshelf"},
    {ItemsId::PU_TimeBooster, "Time\nbooster", "No clock\nhere"},
    {ItemsId::PU_MultiplyIncome, "Double\ncoins"},
};

// The cover and the level text are switched off separately, so a button can show the padlock
// without a level. The cover fills the whole tile, and FillButton adds it last so that it lies
// over everything else.
void AddLock(PowerupUseButton& button) {
  Image& cover =
      ui::Panel(button, {.name = "Lock", .surface = ui::Surface::Tile, .tone = Tone::Grey, .size = Vec2(ui::kFill)});
  cover.Object().SetActive(false);
  button.lockIcon = cover.Object();
  RectTransform& column = ui::Column(cover, {.spacing = -4, .at = {ui::kCenter, kOnFace}});
  ui::Picture(column, "Icons/lock", {.size = Vec2(86)});
  button.levelRequireText = ui::Label(column, {.name = "Level", .fontSize = 40, .tone = Tone::Grey});
  button.levelRequireText->Object().SetActive(false);
}

// Both badges take the same corner and would overlap if shown together. Neither is hidden here, so
// the button has to pick one: the amount, or the plus.
void AddBadges(PowerupUseButton& button, RectTransform& content) {
  const ui::Labelled amount = ui::Badge(content, {.name = "Amount", .at = kBadgeSpot});
  button.itemAmountGroup = amount.root.Object();
  button.itemAmountText = amount.label;
  Image& add = ui::Badge(content, {.name = "Add", .tone = Tone::Green, .at = kBadgeSpot}).root;
  ui::Picture(add, "Icons/plus", {.size = Vec2(40)});
  button.addIcon = add.Object();
}

/// A bare tile that `FillButton` completes; none for a powerup that the stage goes without.
template <class Kind>
Kind* AddButton(ui::Node parent, PowerupManager& manager, const char* id, Vec2 size) {
  // Looked up before the tile is made, so that a missing powerup leaves no empty tile behind.
  const PowerupData* data = AssetLoadWrapper::LoadPowerupData(id);
  if (!data) return nullptr;
  ui::KitButton& tile = ui::Button(parent, {.name = id, .tone = Tone::Violet, .size = size});
  auto& button = tile.Object().Add<Kind>();
  button.powerupData = data;
  // Binds the handler of Kind itself, so a tap on a toggle runs StartupPowerupToggle::OnClick.
  tile.onClick.Subscribe(&button, &Kind::OnClick);
  manager.powerupUseButtons.emplace_back(button);
  return &button;
}

void FillButton(PowerupUseButton& button, Vec2 size) {
  // Everything that a lock must hide goes below this one box, so disableWhenLocked needs a single
  // entry. The lock is added beside the box and not in it, or it would vanish together with the
  // contents.
  RectTransform& content = ui::Box(button, {.name = "Unlocked"});
  Image& icon =
      ui::Picture(content, "", {.name = "Icon", .size = Vec2(kIconShare * size.y), .at = {ui::kCenter, kOnFace}});
  icon.SetPicture(button.Data().icon);
  button.itemIconAnim = AddPopIn(icon, PopIn::AlreadyShown);
  button.disableWhenLocked = {content.Object()};
  AddBadges(button, content);
  AddLock(button);
}

StartupPowerupToggle* AddToggle(RectTransform& row, PowerupManager& manager, const Booster& booster) {
  // Checked before the column exists: AddButton would also return null, but only after an empty
  // column had joined the row. The check is also what allows its result to be dereferenced below.
  if (!AssetLoadWrapper::LoadPowerupData(booster.id)) return nullptr;
  RectTransform& column = ui::Column(row, {.name = "Booster", .spacing = 20});
  auto& toggle = *AddButton<StartupPowerupToggle>(column, manager, booster.id, kToggleSize);
  // The green panel fills the tile, so it is added before FillButton, which puts the icon and the
  // badges in front of it.
  Image& chosen =
      ui::Panel(toggle, {.name = "Chosen", .surface = ui::Surface::Tile, .tone = Tone::Green, .size = Vec2(ui::kFill)});
  Image& tick = ui::Badge(chosen, {.name = "Tick", .tone = Tone::Green, .at = {ui::kTopLeft, {10, -4}}}).root;
  ui::Picture(tick, "Icons/check", {.size = Vec2(44)});
  // The tick is a child of the chosen panel, so it pops in anew each time that panel is switched
  // on.
  AddPopIn(tick, PopIn::WhenActivated);
  chosen.Object().SetActive(false);
  toggle.m_Toggle = chosen.Object();
  FillButton(toggle, kToggleSize);
  Text& caption = ui::Label(column, {.text = booster.caption, .style = ui::TextStyle::Heading, .fontSize = 38});
  if (booster.captionWhenUntimed) caption.Object().Add<UntimedWording>(booster.captionWhenUntimed);
  return &toggle;
}

SimpleAnimObject& AddDimming(ui::Node parent, float alpha) {
  SceneObject& dimmer = ui::Dimmer(parent, alpha).Object();
  auto& fade = dimmer.Add<SimpleAnimFade>();
  // NotSet leaves the start to whoever plays the returned animation. Ignoring the time scale lets
  // the fade finish even while game time is slowed or stopped.
  fade.triggerAnim = TimeTriggerAnim::NotSet;
  fade.timeDuration = kDimSeconds;
  fade.ignoreTimeScale = true;
  return dimmer.Add<SimpleAnimObject>();
}

// Builds the contents of one dialog and fills the fields that DialogUnlockPowerup works with. It
// serves as the recipe of the unlocker's template.
void BuildUnlockDialog(SceneObject& object) {
  auto& dialog = object.Add<DialogUnlockPowerup>();
  ui::Stretch(object);
  SimpleAnimObject& dimming = AddDimming(object, 0.85F);
  ui::Card& card = ui::PlainCard(ui::Box(object), {.title = "Unlock", .width = 960, .rays = true});
  dialog.title = card.title;
  dialog._itemReceivedDisplay = ui::ReceivedItems(card, 340);
  // The dialog gives nothing, so it shows no amount.
  dialog._itemReceivedDisplay->thumbnailTemplate = Template("Thumbnail", [](SceneObject& thumbnail) {
    ui::Rays(thumbnail, {.name = "Rays", .tint = ui::kGold, .size = Vec2(560)});
    ui::BuildItemThumbnail(thumbnail, {.showAmount = false, .hidden = true, .size = 320});
  });
  dialog.powerupName = ui::Label(card, {.name = "Name", .style = ui::TextStyle::Heading, .fontSize = 76});
  dialog.description = ui::Label(card, {.name = "Description", .style = ui::TextStyle::Body, .fontSize = 52});
  ui::Button(card, {.name = "OnOkButton", .label = "Got it"}, dialog, &DialogUnlockPowerup::OnOkButton);
  dialog._showAnimObjects = {dimming, AddPopIn(*card.frame, PopIn::WhenAsked)};
  // The same two animations show and hide the dialog. This copies the list, so it must come after
  // the line that fills it.
  dialog._hideAnimObjects = dialog._showAnimObjects;
  dialog._unlockEffect = ButtonSparkleTemplate();
}

}  // namespace

SceneObject& AddPowerupBar(SceneObject& safeArea, PowerupManager& manager) {
  RectTransform& bar = ui::Row(safeArea, {.name = "PowerupBar", .spacing = 56, .at = {ui::kBottom, {0, kBarLift}}});
  for (const char* id : {ItemsId::PU_MatchWand, ItemsId::PU_Shuffle, ItemsId::PU_CloneSwap}) {
    // A missing powerup is skipped, and the row holds the remaining buttons in this order.
    if (auto* button = AddButton<IngamePowerupUseButton>(bar, manager, id, kBarButtonSize)) {
      FillButton(*button, kBarButtonSize);
    }
  }
  return bar.Object();
}

StartupPowerup& AddBoosterPopup(SceneObject& parent, PowerupManager& manager) {
  Canvas& canvas = ui::ScreenCanvas(parent, powerup_order::kBoosterPopup);
  // Hidden before the captions are added, because UntimedWording asks for the stage's clock as
  // soon as it is enabled, and that has to wait until the stage is set up.
  canvas.Object().SetActive(false);
  auto& popup = canvas.Object().Add<StartupPowerup>();
  popup.dimming = AddDimming(canvas, 0.6F);
  ui::Card& card = ui::PlainCard(ui::SafeArea(canvas), {.title = "Boosters", .width = 960});
  popup.anim = AddPopIn(*card.frame, PopIn::WhenAsked);

  ui::Label(card, "Tap any you want to start with", ui::TextStyle::Body);
  RectTransform& row =
      ui::Row(card, {.name = "Boosters", .spacing = 28, .padding = {26, 40, 26, 26}, .align = ui::kTop});
  ui::Background(row, ui::Surface::Well);
  for (const Booster& booster : kBoosters) {
    if (auto* toggle = AddToggle(row, manager, booster)) {
      // Inserting at the front reverses the order: with all four present the list runs double
      // coins, time booster, extra shelf, magnet. The manager's own list keeps the order from left
      // to right.
      popup.powerupToggles.insert(popup.powerupToggles.begin(), *toggle);
    }
  }
  popup.playButton = ui::Button(card, {.name = "Confirm", .label = "Play"}, popup, &StartupPowerup::Confirm).Object();
  return popup;
}

PowerupUnlocker& AddPowerupUnlocker(SceneObject& parent) {
  // Sort order 3 puts the unlock dialogs over the booster popup, which has 2.
  Canvas& canvas = ui::ScreenCanvas(parent, powerup_order::kUnlockDialog);
  auto& unlocker = canvas.Object().Add<PowerupUnlocker>();
  // With an alpha of 0 the shield stays invisible even while it is active.
  unlocker.shield = ui::Dimmer(canvas, 0).Object();
  unlocker.shield->SetActive(false);
  unlocker.dialogTemplate = Template("DialogUnlockPowerup", BuildUnlockDialog);
  return unlocker;
}

}  // namespace shelfwise
