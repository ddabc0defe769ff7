/*
 * Carries a good or a door through its drag: picking up detaches it from its shelf's object, and a
 * drop or a return settles it and announces the end. A good handles its own return, while a door's
 * is done here. The shelf reference stays unchanged during the drag, so it still names the place
 * to go back to.
 */
#include "board/input/movable_item.h"

#include "board/events/move_item_event.h"
#include "board/input/drop_motion.h"
#include "board/items/matchable_item_base.h"
#include "board/shelves/shelf.h"
#include "engine/graphics/renderer.h"
#include "engine/touch/selectable.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

void MovableItem::Setup(MatchableItemBase& item) { _matchableItem = item; }
void MovableItem::SetShelf(Shelf& shelf) { _shelf = shelf; }

void MovableItem::MoveToPosition(Vec3 pos) { Object().SetPosition(pos); }

void MovableItem::MoveToShelf(Shelf& shelf, int posId, int rowId) {
  PositionId = posId;
  _shelf = shelf;
  OnDropped(shelf.Object());
  // Comes after the change of parent, so the final position does not depend on what that did.
  MoveToPosition(shelf.GetItemPosition(rowId, posId).value());
}

void MovableItem::OnFingerSelect(SelectByFinger& /*selection*/) {
  // A refused pick-up gives up the selection at once and announces nothing.
  if (!CanBePickedUp()) return selectable->Deselect();
  OnPickedUp();
}

void MovableItem::OnPickedUp() {
  // Must be read before the next line clears it; a cancelled door goes back under this parent.
  _previousParent = Object().Parent();
  Object().SetParent(nullptr);
  if (GetItemType() == ItemType::Door) {
    doorHeld = true;
    Renderer::SetForeground(Object(), true);
  }
  MoveItemEvent::Trigger(MoveItemEvent::Type::PickedUp, *this);
  AudioManager::Instance().PlaySfx(kPickUpSound);
}

void MovableItem::OnDropped(SceneObject& dropTarget) {
  Object().SetParent(&dropTarget);
  Object().SetLocalScale(Vec3(1));  // Even on a shelf that is itself growing into view.
}

Task<> MovableItem::DropToPosition(Vec3 localPos, Ref<Shelf> shelf) {
  // Cleared before the slide, so PutBackIfHeld leaves a door alone once it is on its way into
  // place.
  doorHeld = false;
  _shelf = shelf;
  AudioManager::Instance().PlaySfx(kPutDownSound);
  // The offset is simply added: a shelf at (4, 2, 0) and an offset of (1, 0, 0) give (5, 2, 0).
  const Vec3 target = shelf->Object().Position() + localPos;
  const Task<> slide = SlideIntoPlace(Object(), target);
  co_await slide;

  MoveToPosition(target);
  Renderer::SetForeground(Object(), false);
  selectable->Deselect();
  MoveItemEvent::Trigger(MoveItemEvent::Type::Dropped, *this);
}

void MovableItem::ReturnToStartPosition() {
  if (_matchableItem) return _matchableItem->ReturnToStartPosition();

  doorHeld = false;
  selectable->Deselect();
  MoveToPosition(_shelf->Object().Position());
  if (modelParent) modelParent->SetLocalPosition(modelInitialPos);
  Object().SetParent(_previousParent.Get());
  Renderer::SetForeground(Object(), false);
  // Names the door's shelf explicitly, instead of carrying over the shelves of the event before.
  MoveItemEvent::Trigger(MoveItemEvent::Type::CancelMove, *this, {_shelf});
}

void MovableItem::PutBackIfHeld() {
  // The flag is set for doors only, so a good is asked for its own state.
  if (_matchableItem ? _matchableItem->IsHeld() : doorHeld) ReturnToStartPosition();
}

}  // namespace shelfwise
