#include "screens/tutorial/tutorial_templates.h"

#include <algorithm>
#include <optional>

#include "board/hints/hint_hand.h"
#include "board/look/board_camera.h"
#include "engine/interface/canvas.h"
#include "engine/interface/cut_out.h"
#include "engine/screen.h"
#include "screens/tutorial/displays/drag_matchable_display.h"
#include "screens/tutorial/displays/magic_wand_tut_display.h"
#include "screens/tutorial/displays/pointer_display.h"
#include "screens/tutorial/displays/unlock_with_key_tut_display.h"
#include "screens/tutorial/objects/control_marker.h"
#include "screens/tutorial/objects/world_marker.h"
#include "toolkit/animation/simple_anim_object.h"
#include "toolkit/animation/simple_anim_scale.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

constexpr float kVeilAlpha = 0.62F;
constexpr float kDialogWidth = 900;
/// From the middle, where the board is, so that it stays near the shelves on a tall screen.
constexpr ui::Spot kDialogAboveBoard{ui::kCenter, {0, 530}};
constexpr Vec2 kFingertip{0.41F, 0.97F};

/// A hole in the veil, in the units of a `WorldMarker`.
struct HoleShape {
  Vec2 size;
  /// Of its middle, above the point that it marks.
  float rise = 0;
  float openingSeconds = 0.3F;
};
constexpr HoleShape kAroundGood{{76, 96}, 34};
constexpr HoleShape kAroundShelf{{190, 130}, 42};
/// Stage 1's upper two shelves. It opens while the goods appear, and is done before the board takes touches.
constexpr HoleShape kAroundFirstMove{{372, 134}, 0, 1};
constexpr Vec3 kFirstMoveCenter{0, 1, -0.5F};

Template HoleTemplate(HoleShape shape) {
  return Template("Hole", [shape](SceneObject& marker) {
    marker.Add<WorldMarker>();
    SceneObject& hole = ui::Box(marker, {.size = shape.size, .at = {ui::kCenter, {0, shape.rise}}}).Object();
    auto& cutOut = hole.Add<CutOut>();
    cutOut.radius = 24;
    cutOut.feather = 8;
    auto& opening = hole.Add<SimpleAnimScale>();
    opening.timeDuration = shape.openingSeconds;
    opening.showEase = Ease::OutCubic;
    hole.Add<SimpleAnimObject>();
  });
}

Image& AddHandPicture(ui::Node parent, float size) {
  Image& hand = ui::Picture(parent, "Icons/hand", {.name = "Hand", .size = Vec2(size)});
  hand.Transform().SetPivot(kFingertip);
  hand.Object().SetLocalEuler({0, 0, 20});
  return hand;
}

/// A hole around a control, with a hand that taps it.
ControlMarker& AddControlMarker(ui::Node parent) {
  SceneObject& object = ui::Box(parent, {.name = "Marker", .size = Vec2(0)}).Object();
  object.Add<CutOut>();
  SceneObject& hand = AddHandPicture(object, 170).Object();
  hand.SetLocalPosition({30, -30, 0});
  tween::LocalMove(hand, {48, -72, 0}, 0.45F).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo);
  return object.Add<ControlMarker>();
}

/// Stands the dialog above the board, or, where the board has grown up to the counters on a wide screen, beside it
/// and narrower. Its measures are in units of the interface.
class DialogClearOfBoard : public Component {
 public:
  ui::Spot place;

 protected:
  void Update() override {
    auto& box = *Object().Get<RectTransform>();
    const std::optional<Rect> board = BoardCamera::BoardOnScreen();
    const Rect parent = Object().Parent()->Get<RectTransform>()->ScreenRect();
    const float unit = Canvas::ScaleFactor();
    Vec2 offset = place.offset;
    float width = kDialogWidth;
    if (board && board->max.y > parent.Center().y + (place.offset.y - kHalfHeight) * unit) {
      const float room = (board->min.x - Screen::SafeArea().min.x) / unit;
      if (room >= kLeastWidth + 2 * kMargin) {
        width = std::min(kDialogWidth, room - 2 * kMargin);
        offset = (Vec2(Screen::SafeArea().min.x + room * unit / 2, board->Center().y) - parent.Center()) / unit;
      }
    }
    box.SetAnchoredPosition(offset);
    box.SetSizeDelta({width, box.SizeDelta().y});
  }

 private:
  /// About half the height of a dialog of two lines.
  static constexpr float kHalfHeight = 150;
  static constexpr float kLeastWidth = 560;
  static constexpr float kMargin = 30;
};

/// Answers the text, whose parent is the box.
Text& AddDialog(ui::Node parent, ui::Spot at) {
  RectTransform& box =
      ui::Column(parent, {.name = "Dialog", .padding = {70, 56, 70, 70}, .size = {kDialogWidth, 0}, .at = at});
  ui::Background(box, ui::Surface::Frame);
  auto& appearing = box.Object().Add<SimpleAnimScale>();
  appearing.triggerAnim = TimeTriggerAnim::OnEnable;
  appearing.showEase = Ease::OutBack;
  return ui::Label(box, {.style = ui::TextStyle::Body, .fontSize = 52});
}

/// The veil takes no touches: the board blocks what must not be moved, and the pause button stays within reach.
template <class Display>
Display& AddBoardDisplay(SceneObject& root) {
  ui::Stretch(root);
  auto& display = root.Add<Display>();
  Image& veil = ui::Dimmer(root, kVeilAlpha);
  veil.blocksTouches = false;
  display.unmaskGroup = veil.Object();
  display.unmaskTemplates = {HoleTemplate(kAroundGood), HoleTemplate(kAroundShelf)};
  display.textDialog = AddDialog(root, kDialogAboveBoard);
  display.textDialog->Object().Parent()->template Add<DialogClearOfBoard>().place = kDialogAboveBoard;
  return display;
}

void BuildDragMatchableDisplay(SceneObject& root) {
  auto& display = AddBoardDisplay<DragMatchableDisplay>(root);
  display.destroyOnDone = false;
  display.unmaskTemplates[BoardTutorialDisplay::kDrop] = HoleTemplate(kAroundFirstMove);
  display._unmaskPosition = kFirstMoveCenter;
  display.textDialog->Object().Parent()->SetActive(false);

  SceneObject& arrow = ui::Box(root, {.name = "Arrow", .size = Vec2(0)}).Object();
  // The marker's scale does not count towards a picture's sharpness.
  ui::Picture(arrow, "Icons/arrow", {.size = Vec2(40), .at = {ui::kCenter, {0, 48}}}).sharpness = 3;
  display._arrow = arrow.Add<WorldMarker>();
  arrow.SetActive(false);
}

void BuildMagicWandDisplay(SceneObject& root) {
  auto& display = AddBoardDisplay<MagicWandTutDisplay>(root);
  display.buttonMarker = AddControlMarker(root);
  display.buttonMarker->Object().SetLocalEuler({0, 0, 180});  // From below, the banner would hide the hand.
}

void BuildUnlockWithKeyDisplay(SceneObject& root) { AddBoardDisplay<UnlockWithKeyTutDisplay>(root); }

void BuildPointerDisplay(SceneObject& root) {
  ui::Stretch(root);
  auto& display = root.Add<PointerDisplay>();
  ui::Dimmer(root, kVeilAlpha);
  display.textDialog = AddDialog(root, {});
  SceneObject& box = *display.textDialog->Object().Parent();
  display.dialogBox = box.Get<RectTransform>();
  display.dialogueButton =
      ui::Button(box, {.name = "OnDisplayClicked", .label = "Got it", .tone = Tone::Blue, .size = {360, 124}});
  display.marker = AddControlMarker(root);
  display.hand = display.marker->Object().Find("Hand");
}

}  // namespace

void RegisterTutorialDisplays() {
  Template::Register("Tutorials/DragMatchableDisplay", BuildDragMatchableDisplay);
  Template::Register("Tutorials/MagicWandDisplay", BuildMagicWandDisplay);
  Template::Register("Tutorials/UnlockWithKeyDisplay", BuildUnlockWithKeyDisplay);
  Template::Register("Tutorials/PointerDisplay", BuildPointerDisplay);
}

HintHand& AddHintHand(SceneObject& canvas) {
  SceneObject& layer = ui::Box(canvas, {.name = "HintHand"}).Object();
  auto& hand = layer.Add<HintHand>();
  hand.handTransform = ui::Box(layer, {.size = Vec2(0)});
  // It is sent to the foot of a good, and should point at its body.
  auto& raised = ui::Box(*hand.handTransform, {.size = Vec2(0), .at = {ui::kCenter, {0, 40}}});
  hand.idleHandImage = AddHandPicture(raised, 210).Object();
  SceneObject& touching = ui::Box(raised, {.name = "Touching", .size = Vec2(0)}).Object();
  ui::Glow(touching, {.tint = kWhite, .size = Vec2(200)});
  AddHandPicture(touching, 180);
  hand.touchHandImage = touching;
  layer.SetActive(false);
  return hand;
}

}  // namespace shelfwise
