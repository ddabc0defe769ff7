/// Shows the `ParticleEmitter` of its object on the canvas, in canvas units, rather than in the world.
#pragma once

#include "engine/interface/graphic.h"

namespace shelfwise {

/// Under a popup that stops game time, set the emitter's `realTime`.
class CanvasParticles : public Graphic {
 public:
  void Draw(Painter& painter) override;
};

}  // namespace shelfwise
