/// Lets a piece of a screen spring into view and shrink away.
#pragma once

#include "toolkit/animation/simple_anim_object.h"
#include "widgets/kit/placement.h"

namespace shelfwise {

enum class PopIn {
  WhenAsked,      ///< It starts out of sight.
  WhenActivated,  ///< Each time its object is switched on.
  AlreadyShown,   ///< It can still be hidden.
};

/// Runs in real time. It takes over the piece's scale, so give it a box around a button and not the button itself.
SimpleAnimObject& AddPopIn(ui::Node piece, PopIn start);

}  // namespace shelfwise
