/// What stands in one slot of a shelf's row.
#pragma once

#include <string>

namespace shelfwise {

struct Mesh;

enum class ShelfItemType { Matchable = 0, Key = 1 };

struct MatchableItemData {
  /// Names the good and its model; empty for an empty slot.
  std::string id;
  ShelfItemType itemType = ShelfItemType::Matchable;
  /// Changes only the look: matching ignores it.
  bool _isColorless = false;

  bool IsEmpty() const { return id.empty(); }
  /// A key's id also makes this a key; no id makes it a good again.
  void SetId(std::string value);
  /// The copy's type follows from its id alone.
  MatchableItemData MakeCopy() const;
  /// Null when the id has no model.
  const Mesh* LoadMesh() const;

  static void Fields(auto& self, auto&& field) {
    field("id", self.id);
    field("itemType", self.itemType);
    field("_isColorless", self._isColorless);
  }
};

}  // namespace shelfwise
