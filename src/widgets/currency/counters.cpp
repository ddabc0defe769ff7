/*
 * Assembles the counters for coins and lives from a pill, a number, a template for the flying coin
 * and the effects of a landing. The three public functions differ in currency, icon and burst, and
 * share the private helpers. `CounterPill` settles the width, `AddPlus` turns the pill into a
 * button, and `AddDisplay` attaches the `CurrencyDisplay` and fills in the references it needs.
 * Whatever is special to one kind is added to the finished counter.
 */
#include "widgets/currency/counters.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/interface/canvas_particles.h"
#include "widgets/currency/currency_icon_punch_scale.h"
#include "widgets/currency/gem_fly_to_board.h"
#include "widgets/kit/kit.h"
#include "widgets/navigation/open_popup_button.h"
#include "widgets/numbers/number_display.h"

namespace shelfwise::ui {
namespace {

constexpr float kHeight = 84;
constexpr float kCoinsWidth = 280;
constexpr float kLivesWidth = 320;
constexpr float kPlusWidth = 60;
constexpr float kPlusSize = 80;
// The disc's centre lies 28 inside the right end and its radius is 40, so it reaches 40 - 28 = 12
// beyond.
constexpr Spot kPlusSpot{kRight, {-28, 0}};
constexpr Vec2 kGemSize{84};
constexpr char kCoinIcon[] = "Icons/coin";
constexpr char kHeartIcon[] = "Icons/heart";

/// The gameplay screen zeroes the stage's coins, without telling anybody, after its counter has woken.
class RefreshOnStart : public Component {
 protected:
  void Start() override { Object().Get<CurrencyDisplay>()->Refresh(); }
};

// The builder runs later and holds copies, but of `icon` only the pointer: pass a string that
// lasts, such as the constants above.
Template GemTemplate(std::string name, const char* icon, float spreadRange, float spreadTime) {
  return {std::move(name), [=](SceneObject& object) {
            Picture(object, icon, {.size = kGemSize});
            auto& gem = object.Add<GemFlyToBoard>();
            gem.spreadRange = spreadRange;
            gem.spreadTime = spreadTime;
          }};
}

PillParts CounterPill(Node parent, const char* name, const char* icon, float usualWidth,
                      const CounterOptions& options) {
  // A width given by the caller is final, plus or not. Otherwise coins with a plus get 280 + 60 =
  // 340.
  const float width = options.width > 0 ? options.width : usualWidth + (options.plus ? kPlusWidth : 0);
  return Pill(parent, {.name = name, .icon = icon, .size = {width, kHeight}, .at = options.at});
}

// Gives the counter its target for the coins, the punch and the sparkles. `OnGemFlyArrived` uses
// the punch unchecked, so a counter that takes in coins must have one.
void AddLandingEffects(CurrencyDisplay& counter, Image& icon) {
  counter.gemFlyDestination = icon.Object();
  auto& punch = icon.Object().Add<CurrencyIconPunchScale>();
  punch._scaleMax = 1.2F;
  // Starts out transparent; the punch raises the alpha and brings it back to 0.
  punch._iconFlashOverlay = Glow(icon, {.name = "Flash", .tint = kWhite.WithAlpha(0), .size = Vec2(130)});
  counter._currencyIconPunchScale = punch;

  SceneObject& sparkles = icon.Object().AddChild("Sparkles");
  counter._effectOnArrive = sparkles.Add<ParticleEmitter>("Effects/coin_landing");
  // In real time like the flight of the coins, so that a landing also sparkles while game time
  // stands still.
  counter._effectOnArrive->realTime = true;
  sparkles.Add<CanvasParticles>();
}

// The number is a parameter of its own because it need not be the pill's label: for lives it sits
// on the heart.
CurrencyDisplay& AddDisplay(const PillParts& pill, Text& number, CurrencyType type, Template gem) {
  auto& counter = pill.root.Object().Add<CurrencyDisplay>();
  counter.currencyType = type;
  counter.gemText = number.Object().Add<NumberDisplay>();
  counter.gemTemplate = std::move(gem);
  AddLandingEffects(counter, pill.icon);
  return counter;
}

void AddPlus(const PillParts& pill, const char* name, void (OpenPopupButton::*open)()) {
  Image& disc = Picture(pill.root, "", {.name = "Plus", .size = Vec2(kPlusSize)});
  disc.SetPicture(Toned("Kit/button_round", Tone::Green));
  Float(disc, kPlusSpot);
  Picture(disc, "Icons/plus", {.size = Vec2(0.58F * kPlusSize), .at = {kCenter, {0, 4}}});

  // Taking 48 off the width and moving the label left by half of that, 24, keeps its left edge in
  // place and draws its right edge away from the disc.
  RectTransform& label = pill.label.Transform();
  // The 60 that the plus adds to the pill, less the 12 by which the disc stands out of it.
  const float narrower = kPlusWidth - 12;
  label.SetSizeDelta(label.SizeDelta() - Vec2(narrower, 0));
  label.SetAnchoredPosition(label.AnchoredPosition() - Vec2(narrower / 2, 0));
  // The button is the whole pill, not just the disc, which makes for a larger target.
  MakeButton(pill.root, name).onClick.Subscribe(&pill.root.Object().Add<OpenPopupButton>(), open);
}

CurrencyDisplay& CoinsOf(Node parent, CurrencyType type, Template gem, const CounterOptions& options) {
  const PillParts pill = CounterPill(parent, "CoinCounter", kCoinIcon, kCoinsWidth, options);
  if (options.plus) AddPlus(pill, "OpenShopPopup", &OpenPopupButton::OpenShopPopup);
  return AddDisplay(pill, pill.label, type, std::move(gem));
}

}  // namespace

CurrencyDisplay& CoinCounter(Node parent, const CounterOptions& options) {
  return CoinsOf(parent, CurrencyType::Money, GemTemplate("Coin", kCoinIcon, 3, 0.5F), options);
}

CurrencyDisplay& StageCoinCounter(Node parent, const CounterOptions& options) {
  // A tight, short burst, so that the coins do not hide the goods.
  const Template gem = GemTemplate("StageCoin", kCoinIcon, 1.6F, 0.25F);
  CurrencyDisplay& counter = CoinsOf(parent, CurrencyType::MoneyGained, gem, options);
  // Added last, as it looks up the `CurrencyDisplay` on the same object.
  counter.Object().Add<RefreshOnStart>();
  return counter;
}

CurrencyDisplay& LivesCounter(Node parent, const CounterOptions& options) {
  const PillParts pill = CounterPill(parent, "LivesCounter", kHeartIcon, kLivesWidth, options);
  if (options.plus) AddPlus(pill, "OpenLifePopup", &OpenPopupButton::OpenLifePopup);
  // Larger than the pill is high, 116 against 84, to make room for the number on it.
  pill.icon.Transform().SetSize(Vec2(116));
  const auto onHeart = [&](const char* text, float fontSize) -> Text& {
    return Label(pill.icon, {.text = text, .fontSize = fontSize, .tone = Tone::Red, .at = {kCenter, {0, 4}}});
  };
  // The number goes on the heart, which leaves the pill's label free for the countdown below.
  CurrencyDisplay& counter =
      AddDisplay(pill, onHeart("", 56), CurrencyType::LifeTicket, GemTemplate("Heart", kHeartIcon, 3, 0.5F));
  // It takes the same spot as the number; `ShowInfinite` keeps just one of the two active.
  counter.infiniteSymbol = onHeart("∞", 76).Object();

  pill.label.SetFontSize(48);
  auto& countdown = pill.label.Object().Add<LifeTicketRegenCountdown>();
  countdown.countdownText = pill.label;
  // The tag gives the characters one width, so that the text does not jitter as it counts down.
  countdown.countdownTextFormat = "<mspace=0.56em>{0}</mspace>";
  // Nothing announces the end of unlimited lives.
  countdown.onLifeRegen.Subscribe(&counter, [&counter](int /*lives*/) { counter.Refresh(); });
  return counter;
}

}  // namespace shelfwise::ui
