/// Makes and removes the conveyors of a board.
#pragma once

#include <vector>

#include "engine/template.h"

namespace shelfwise {

class ConveyorShelf;
class StageSetup;
struct StageData;

class ConveyorShelfSetup : public Component {
 public:
  Template _conveyorShelfTemplate;

  void Setup(StageSetup& setup, const StageData& stage);
  /// Null when there is none of that id.
  ConveyorShelf* GetConveyor(int id) const;
  const std::vector<Ref<ConveyorShelf>>& CreatedConveyors() const { return _createdConveyors; }
  void RemoveCurrentShelves();

 private:
  std::vector<Ref<ConveyorShelf>> _createdConveyors;
};

}  // namespace shelfwise
