/// The stage viewer's one kind of shelf, which stands in for every type.
#pragma once

#include "board/shelves/shelf.h"

namespace shelfwise {

class ShelfEditMode : public Shelf {
 public:
  /// In a dispenser's place it narrows to one slot, or it would overlap its neighbours.
  void Setup(const ShelfData& data, bool delayScaleItems) override;
};

}  // namespace shelfwise
