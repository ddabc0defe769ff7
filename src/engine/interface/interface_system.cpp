/*
 * Carries touches, layout and drawing through the interface once each per call, and answers
 * questions about what is on the screen now. Drawing, the touch test and the two listings each
 * start from the list that `CollectShownGraphics` returns, so they agree on order, clipping and
 * shade. Only the routing of touches keeps state here between calls, in `router`.
 */
#include "engine/interface/interface_system.h"

#include <algorithm>

#include "engine/interface/canvas.h"
#include "engine/interface/cut_out.h"
#include "engine/interface/layout_group.h"
#include "engine/interface/painter.h"
#include "engine/interface/pointer_router.h"
#include "engine/interface/text.h"
#include "engine/interface/text_field.h"
#include "engine/run_local.h"
#include "engine/screen.h"

namespace shelfwise {
namespace {

constexpr float kInvisibleAlpha = 1 / 255.0F;
/// Pixels are made for an object's unscaled size, so that animations make none; from this scale on, for twice that.
constexpr float kEnlargedScale = 1.45F;
/// In units: how far letters and their outlines may reach beyond their rectangle.
constexpr float kInkOverhang = 40;

const RunLocal<PointerRouter> router;

// The length of the world matrix's second column, so the scale along the object's own y axis. A
// change of the x scale alone does not show in it.
float ScaleOf(const SceneObject& object) { return glm::length(Vec3(object.WorldMatrix()[1])); }

bool IsVisible(const ShownGraphic& shown) {
  const Graphic& graphic = *shown.graphic;
  // It is the product that counts: an alpha of 0.05 under a shade of 0.05 gives 0.0025, which is
  // below 1/255 (about 0.0039), so the graphic is skipped.
  if (graphic.Alpha() * shown.shade.a < kInvisibleAlpha || ScaleOf(graphic.Object()) == 0) return false;
  if (!shown.clip) return true;
  const Rect rect = graphic.Transform().ScreenRect();
  // The overhang is in units and the rectangle in pixels: at a scale factor of 2 each side grows
  // by 80 pixels. Without it, an outline that still reaches into the clip would vanish as soon as
  // its rectangle left it.
  const Vec2 overhang(kInkOverhang * Canvas::ScaleFactor());
  return shown.clip->Overlaps({rect.min - overhang, rect.max + overhang});
}

QuadStyle StyleOf(const ShownGraphic& shown) {
  QuadStyle style{.clip = shown.clip, .sortOrder = shown.sortOrder};
  if (!shown.graphic->acceptsCutOuts) return style;
  for (const Ref<CutOut>& cutOut : CutOut::All()) {
    const Hole hole = cutOut->OnScreen();
    // A quad has room for `kMaxHoles` holes; cut-outs that come later in the list leave this
    // graphic whole.
    if (!shown.IsPiercedBy(*cutOut) || hole.rect.IsEmpty() || style.holeCount == QuadStyle::kMaxHoles) continue;
    style.holes[style.holeCount++] = hole;
  }
  return style;
}

float PixelsPerUnit(const ShownGraphic& shown, float screenScale) {
  // Divides out the scale that the canvas itself brings, which leaves the object's own. At 1.2 the
  // density stays `screenScale`, at 1.5 it doubles; there is no step between, so a scale animation
  // changes it only when it crosses the limit.
  const float ownScale = ScaleOf(shown.graphic->Object()) / (shown.inWorld ? Canvas::kWorldScale : screenScale);
  return ownScale < kEnlargedScale ? screenScale : 2 * screenScale;
}

Rect WholeScreen() { return {Vec2(0), Screen::Size()}; }

}  // namespace

void RouteInterfaceInput() { router->Route(); }

void LayOutInterface() {
  Guarded([] {
    // Canvases come first, because a rectangle that changes size marks layout groups dirty, and
    // the next call then arranges them in the same frame.
    for (const Ref<Canvas>& canvas : Canvas::All()) canvas->FitToScreen();
    LayoutGroup::UpdateLayouts();
  });
}

void DrawCanvases(QuadList& world, QuadList& screen) {
  const float screenScale = Canvas::ScaleFactor();
  for (const ShownGraphic& shown : CollectShownGraphics()) {
    if (!IsVisible(shown)) continue;
    Painter painter(shown.inWorld ? world : screen, StyleOf(shown), shown.graphic->Object().WorldMatrix(), shown.shade,
                    PixelsPerUnit(shown, screenScale));
    shown.graphic->Draw(painter);
  }
}

bool IsOverInterface(Vec2 screenPoint) { return PickGraphic(CollectShownGraphics(), screenPoint) != nullptr; }

std::vector<ReachableButton> ReachableButtons() {
  const std::span<const ShownGraphic> graphics = CollectShownGraphics();
  std::vector<const PointerHandler*> seen;
  std::vector<ReachableButton> buttons;
  for (const ShownGraphic& shown : graphics) {
    const PointerHandler* handler = shown.graphic->blocksTouches ? TouchTargets::Of(&shown).pressed : nullptr;
    if (!handler || handler->TakesDrags() || std::ranges::count(seen, handler) > 0) continue;
    // Several graphics of one control lead to the same handler. It is noted before the tests
    // below, so one that fails them is not tried again.
    seen.push_back(handler);
    const Rect rect = handler->Transform().ScreenRect();
    if (!WholeScreen().Contains(rect.Center())) continue;
    // Picks as a real touch would: a graphic in front that leads to another handler, or to none,
    // rules this one out.
    if (TouchTargets::Of(PickGraphic(graphics, rect.Center())).pressed != handler) continue;
    buttons.push_back({handler->Object().Name(), rect});
  }
  return buttons;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const ShownGraphic& shown : CollectShownGraphics()) {
    const auto* text = dynamic_cast<const Text*>(shown.graphic);
    if (!text || text->GetText().empty() || !IsVisible(shown)) continue;
    // Stricter than `IsVisible`, which allows for the overhang: here the bare rectangle must reach
    // into both the clip and the screen.
    const Rect window = WholeScreen().Intersection(shown.clip.value_or(WholeScreen()));
    if (window.Overlaps(text->Transform().ScreenRect())) texts.push_back(text->PlainText());
  }
  return texts;
}

bool TypeIntoFocusedField(std::string_view text) {
  TextField* field = TextField::Focused();
  if (!field) return false;
  field->Retype(text);
  field->Submit();
  return true;
}

}  // namespace shelfwise
