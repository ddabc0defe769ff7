/*
 * Assembles the viewer's board from the game's own parts. Each builder first equips its object as
 * for the game and then replaces what the viewer needs different, so the replacements must come
 * after the `Equip` and `Build` calls.
 */
#include "board/viewer/viewer_builder.h"

#include "board/board_builder.h"
#include "board/board_geometry.h"
#include "board/board_templates.h"
#include "board/setup/conveyor_shelf.h"
#include "board/setup/conveyor_shelf_setup.h"
#include "board/viewer/matchable_item_edit_mode.h"
#include "board/viewer/shelf_edit_mode.h"
#include "engine/touch/box_collider.h"
#include "engine/touch/finger_down_input.h"
#include "engine/touch/select_by_finger.h"

namespace shelfwise {
namespace {

/// The second row is raised further, and goods take touches only up to about their own height, so that a good behind
/// another can be seen and selected.
constexpr float kSecondRowLift = 0.2F - board_geometry::kSecondRowRise;
constexpr float kTouchHeight = 0.6F;

void BuildViewerItem(SceneObject& object) {
  auto& item = object.Add<MatchableItemEditMode>();
  EquipMatchItem(item);
  item.hitbox->size.y = kTouchHeight;
  // Half the height as centre makes the box reach from 0 to 0.6 above the good's origin.
  item.hitbox->center.y = kTouchHeight / 2;
}

void BuildViewerShelf(SceneObject& object) {
  auto& shelf = object.Add<ShelfEditMode>();
  EquipShelf(shelf);
  shelf.matchItemTemplate = Template("MatchItemEditMode", BuildViewerItem);
  // Needs a shelf with at least two pivots; `at` throws otherwise.
  SceneObject& secondRow = *shelf.rowPivots.at(1);
  secondRow.SetLocalPosition(secondRow.LocalPosition() + Vec3(0, kSecondRowLift, 0));
}

void BuildViewerConveyor(SceneObject& object) {
  BuildConveyor(object);
  object.Get<ConveyorShelf>()->_isEditMode = true;
}

}  // namespace

StageSetupEditMode& BuildViewerBoard(SceneObject& parent) {
  auto& setup = parent.AddChild("Stage").Add<StageSetupEditMode>();
  EquipStageSetup(setup);
  // `LoadShelfTemplate` answers this one for whatever type the stage asks, so it must be in place
  // before `Setup` runs.
  setup._shelfTemplate = Template("ShelfEditMode", BuildViewerShelf);
  setup._conveyorShelfSetup->_conveyorShelfTemplate = Template("ConveyorEditMode", BuildViewerConveyor);

  SceneObject& input = parent.AddChild("Input");
  auto& selector = input.Add<SelectByFinger>();
  // The query takes a bit mask, not a layer number: layer 3 would give 8.
  selector.query.layers = 1U << board_geometry::kGoodsLayer;
  input.Add<FingerDownInput>().onFinger.Subscribe(&selector, &SelectByFinger::SelectUnder);
  setup._selectByFinger = selector;
  return setup;
}

}  // namespace shelfwise
