/// The shelves that an event concerns, each listed once.
#pragma once

#include <memory>
#include <vector>

#include "engine/ref.h"

namespace shelfwise {

class Shelf;

/// Copies share their content: a listener that keeps the shelves past its handler copies `List`.
class ShelfSet {
 public:
  const std::vector<Ref<Shelf>>& List() const { return *shelves; }
  void Add(const Ref<Shelf>& shelf);
  void Assign(const std::vector<Ref<Shelf>>& value);

 private:
  std::shared_ptr<std::vector<Ref<Shelf>>> shelves = std::make_shared<std::vector<Ref<Shelf>>>();
};

}  // namespace shelfwise
