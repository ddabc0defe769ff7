/*
 * Registers the functions that build the looks of the tutorial steps, each under the path named by
 * the step class that uses it.
 */
#include "widgets/tutorial/step_system_templates.h"

#include "engine/interface/cut_out.h"
#include "engine/template.h"
#include "tutorials/step_system/canvas_tutorial.h"
#include "tutorials/step_system/hint_step.h"
#include "tutorials/step_system/spot_light_step.h"
#include "widgets/kit/kit.h"
#include "widgets/loading/loading_overlays.h"

namespace shelfwise {
namespace {

constexpr int kOverlaySortOrder = kLoadingSortOrder - 100;
// The pivot of the hand, as fractions of its size: at 220 units it lies 90.2 along one axis and
// 213.4 along the other. Another picture needs another point.
constexpr Vec2 kFingertip{0.41F, 0.97F};
constexpr float kHandSize = 220;

void BuildOverlay(SceneObject& root) {
  root.Add<Canvas>().SetSortOrder(kOverlaySortOrder);
  auto& overlay = root.Add<CanvasTutorial>();
  overlay.unMaskedBackground = ui::Dimmer(root).Object();
  overlay.unMaskParent = ui::Box(root, {.name = "UnMasks"}).Object();
}

void BuildHand(SceneObject& root) {
  auto& hand = root.Add<Image>();
  hand.SetPicture("Icons/hand");
  // The hand lies over the thing it points at, which must still receive the touch.
  hand.blocksTouches = false;
  hand.Transform().SetSize(Vec2(kHandSize));
  hand.Transform().SetPivot(kFingertip);
}

void BuildUnMask(SceneObject& root) {
  root.Add<CutOut>().radius = Canvas::kReferenceSize.x;  // Round at any size.
}

}  // namespace

void RegisterStepSystemTemplates() {
  Template::Register(CanvasTutorial::kTemplatePath, BuildOverlay);
  Template::Register(HintStep::kTemplatePath, BuildHand);
  Template::Register(SpotLightStep::kTemplatePath, BuildUnMask);
}

}  // namespace shelfwise
