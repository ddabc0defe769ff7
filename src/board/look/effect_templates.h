/// The sparkles and words of praise that the board shows.
#pragma once

namespace shelfwise {

class SpecialEffectPoolManager;

/// Gives the manager its five templates. Each effect returns to the pool when it is over.
void DressEffects(SpecialEffectPoolManager& effects);

}  // namespace shelfwise
