/// The extra shelf, which joins the board for the rest of the attempt.
#pragma once

#include "board/powerups/powerup_base.h"
#include "content/stage/shelf_data.h"

namespace shelfwise {

class ParticleEmitter;
class Shelf;

/// There is one shelf to give, so a second use in an attempt is given back.
class AdditionalShelf : public PowerupBase {
 public:
  /// Inactive until used.
  Ref<Shelf> shelf;
  /// Its place and its kind of body are filled in to suit the board.
  ShelfData shelfData;
  Ref<ParticleEmitter> appearEffect;

  Task<bool> Use() override;

 private:
  void Reveal();

  bool used = false;
};

}  // namespace shelfwise
