/*
 * Assembles the controls that take input from boxes, panels and pictures, then hands the engine's
 * component the parts it moves or fills. Each control gets its touch area from `MakeTouchable`. A
 * switch is split in two: the toggle on the outer object holds the value, and a child with
 * `SwitchLook` follows it. The slider extends a `ProgressBar` with a knob, and a scrolling list
 * wraps a row, column or grid.
 */
#include "widgets/kit/inputs.h"

#include "engine/interface/mask.h"
#include "toolkit/animation/simple_anim_fade.h"
#include "toolkit/animation/simple_anim_slide.h"
#include "toolkit/audio/audio_manager.h"
#include "widgets/kit/buttons.h"
#include "widgets/kit/labels.h"
#include "widgets/kit/pictures.h"
#include "widgets/kit/shrink_when_click.h"
#include "widgets/settings/toggle_slide.h"

namespace shelfwise::ui {
namespace {

constexpr float kSwitchSeconds = 0.12F;
constexpr float kSliderKnob = 1.6F;  // Times the bar's height.
constexpr float kFieldFont = 48;
constexpr Insets kFieldInsets{36, 8, 36, 0};
constexpr Vec2 kCaretSize{5, 56};

/// Keeps a switch's look in step with its toggle, which takes the touches and may be set without an event.
class SwitchLook : public ToggleSlide {
 public:
  // The toggle must be given at construction, as both methods below use it unchecked.
  explicit SwitchLook(Toggle& toggle) : toggle(toggle) {}

 protected:
  void Start() override { SetIsOn(toggle->IsOn()); }
  // Polled every frame, so a value set without notification still reaches the look.
  void Update() override { ChangeValue(toggle->IsOn()); }

 private:
  Ref<Toggle> toggle;
};

template <class Anim>
Anim& AddSwitchAnim(Node piece) {
  auto& anim = piece->Add<Anim>();
  // Nothing starts the animation by itself; the look that holds it does.
  anim.triggerAnim = TimeTriggerAnim::NotSet;
  // Lets the switch move while the game's time is stopped, as under a popup.
  anim.ignoreTimeScale = true;
  anim.timeDuration = kSwitchSeconds;
  return anim;
}

Image& SwitchTrack(Node parent, Tone tone) {
  // The lip colour shows as a rim around the face, thicker on the side with the inset of 10.
  Image& edge = Panel(parent, {.name = "Track", .surface = Surface::Pill, .size = Vec2(kFill)});
  edge.SetTint(ColorsOf(tone).lip);
  Image& face = Panel(edge, {.name = "Face", .surface = Surface::Pill});
  Stretch(face, {5, 10, 5, 5});
  face.SetTint(kWhite);
  face.gradient = {ColorsOf(tone).bottom, ColorsOf(tone).top};
  return edge;
}

}  // namespace

Toggle& Switch(Node parent, const SwitchOptions& options) {
  SceneObject& object = Box(parent, {options.name, options.size, options.at}).Object();
  MakeTouchable(object);
  auto& toggle = object.Add<Toggle>();
  // Set before anyone can subscribe and without an event, so building a switch reports no change.
  toggle.SetIsOnWithoutNotify(options.isOn);
  toggle.onClick.Subscribe(&toggle, [] { AudioManager::Instance().PlayButtonTapSfx(); });
  object.Add<ShrinkWhenToggle>();

  auto& look = Box(object, {"Look"}).Object().Add<SwitchLook>(toggle);
  // The grey track stays as it is; the green one is added over it and fades, so only one animation
  // is needed for the colour.
  SwitchTrack(look, Tone::Grey);
  look.enableAnim = AddSwitchAnim<SimpleAnimFade>(SwitchTrack(look, Tone::Green));
  Image& knob = Picture(look, "Kit/knob", {.name = "Knob", .size = Vec2(options.size.y * 1.1F)});
  look.toggleBtn = AddSwitchAnim<SimpleAnimSlide>(knob);
  // Measured from the centre: a switch of 180 by 92 gives 44, so the knob travels from 44 on the
  // right to 44 on the left.
  look.toggleBtn->posStart = {(options.size.x - options.size.y) / 2, 0};
  look.toggleBtn->posEnd = -look.toggleBtn->posStart;
  return toggle;
}

shelfwise::Slider& Slider(Node parent, const BarOptions& options) {
  shelfwise::Slider& slider = ProgressBar(parent, options);
  MakeTouchable(slider);
  // Half the height is kept free at each end, so a bar of 560 by 60 leaves the knob a track of
  // 500.
  RectTransform& track = Stretch(Box(slider, {"KnobTrack"}), Insets::Sides(options.size.y / 2, 0));
  Image& knob = Picture(track, "Kit/knob", {.name = "Knob", .size = Vec2(options.size.y * kSliderKnob)});
  // The knob is larger than the bar, so it needs a touch area of its own.
  MakeTouchable(knob);
  slider.handleRect = knob.Transform();
  // `ProgressBar` set the value before there was a handle; setting it again brings the knob into
  // line.
  slider.Set(options.value, false);
  return slider;
}

shelfwise::TextField& TextField(Node parent, const FieldOptions& options) {
  Image& well = Panel(parent, {.name = options.name, .size = options.size, .at = options.at});
  MakeTouchable(well);
  auto& field = well.Object().Add<shelfwise::TextField>();
  field.integerOnly = options.integerOnly;

  // Placeholder and typed text share one recipe, so they sit in the same place with the same font.
  // Markup is off, so typed tags appear as plain characters.
  const auto line = [&](const std::string& text, Color color) -> Text& {
    Text& label = Label(well, {.text = text, .style = TextStyle::Heading, .color = color, .size = Vec2(kFill)});
    label.SetFormat(
        {.fontSize = kFieldFont, .align = TextAlign::Left, .sizing = Text::Sizing::Shrink, .markup = false});
    Stretch(label, kFieldInsets);
    return label;
  };
  field.placeholder = line(options.placeholder, kSoftInk.WithAlpha(0.7F)).Object();
  field.label = line("", kInk);
  // A child of the label, so that its position is relative to the text.
  field.caret = Box(*field.label, {"Caret", kCaretSize, {kLeft}});
  field.caret->Object().Add<Image>().SetTint(kInk);
  // Hidden at first, as a new field is not being edited.
  field.caret->Object().SetActive(false);
  return field;
}

ScrollView& ScrollList(Node parent, const ScrollListOptions& options) {
  SceneObject& view = Box(parent, {options.name, options.size, options.at}).Object();
  // Gives the list a graphic of its own, so a drag that starts between entries is also caught.
  MakeTouchable(view);
  view.Add<Mask>();
  auto& scroll = view.Add<ScrollView>();
  // A column and a grid both scroll up and down.
  scroll.horizontal = options.flow == LayoutGroup::Flow::Row;

  // Fills the view across the scrolling direction and starts at the top; `columns` matters only to
  // a grid.
  StackOptions content{"Content", options.spacing, options.padding, kCenter, options.columns, {kFill, 0}, {kTop}};
  if (scroll.horizontal) {
    // For a row the axes swap: it fills the height and starts at the left.
    content.size = {0, kFill};
    content.at = {kLeft};
    scroll.content = Row(view, content);
  } else {
    scroll.content = options.flow == LayoutGroup::Flow::Grid ? Grid(view, content) : Column(view, content);
  }
  return scroll;
}

}  // namespace shelfwise::ui
