/*
 * Fills the shared list in order of first arrival, dropping null references and repeats.
 */
#include "board/events/shelf_set.h"

#include <algorithm>

namespace shelfwise {

void ShelfSet::Add(const Ref<Shelf>& shelf) {
  if (shelf && std::find(shelves->begin(), shelves->end(), shelf) == shelves->end()) shelves->push_back(shelf);
}

void ShelfSet::Assign(const std::vector<Ref<Shelf>>& value) {
  // Clearing would empty the source as well.
  if (&value == shelves.get()) return;
  shelves->clear();
  for (const Ref<Shelf>& shelf : value) Add(shelf);
}

}  // namespace shelfwise
