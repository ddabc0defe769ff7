/*
 * Lets a powerup hand itself back to the inventory when it cannot act, with or without a message,
 * and place itself before the board.
 */
#include "board/powerups/powerup_base.h"

#include <stdexcept>

#include "board/look/board_camera.h"
#include "content/powerup_data.h"
#include "engine/graphics/camera.h"
#include "engine/scene_object.h"
#include "playerdata/inventory/user_inventory.h"
#include "toolkit/screen_stack/manager.h"
#include "toolkit/screen_stack/popup_data.h"

namespace shelfwise {
namespace {

/// Far enough out that the goods which gather behind a powerup are clear of the shelves.
constexpr float kHoverZ = -3;

}  // namespace

std::string PowerupBase::GetId() const { throw std::logic_error("GetId is not implemented for this powerup"); }

void PowerupBase::GiveBack() const { UserInventory::AddItem(data->ID, 1); }

void PowerupBase::Refuse(std::string reason) const {
  Manager::Add(kMessagePopupScene, PopupData(PopupType::OK, std::move(reason)));
  GiveBack();
}

void PowerupBase::MoveBeforeBoard() const {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  // The conversion takes a distance from the camera, not a world position: a camera at z = -10
  // gives -3 + 10 = 7, which ends at z = -3.
  const float depth = kHoverZ - camera->Object().Position().z;
  Object().SetPosition(camera->ScreenToWorldPoint({BoardCamera::PlayArea().Center(), depth}));
}

}  // namespace shelfwise
