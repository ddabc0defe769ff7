/// The base of the seven powerups.
#pragma once

#include <string>

#include "engine/component.h"

namespace shelfwise {

struct PowerupData;

/// Each stands on an object of its own, which holds what it shows.
class PowerupBase : public Component {
 public:
  const PowerupData* data = nullptr;

  /// The manager goes by `data`, so this raises `std::logic_error` unless a powerup overrides it.
  virtual std::string GetId() const;
  /// Runs it, one having been taken from the inventory, and answers whether it acted. One that cannot act gives itself
  /// back and answers false, and knows that before its first wait: a use that is still running is credited.
  virtual Task<bool> Use() { co_return true; }
  virtual void StartUseAnimation() {}
  void Setup() {}

 protected:
  /// For a powerup that cannot act.
  void GiveBack() const;
  /// Tells the player why, and gives it back.
  void Refuse(std::string reason) const;
  /// Puts the object in the air before the middle of the board.
  void MoveBeforeBoard() const;
};

}  // namespace shelfwise
