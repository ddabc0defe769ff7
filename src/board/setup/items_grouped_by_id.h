/// Goods filed by their id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"

namespace shelfwise {

class MatchableItemBase;

/// Groups keep the order in which their ids first came. A destroyed item stays behind as an empty reference.
class ItemsGroupedById {
 public:
  using Items = std::vector<Ref<MatchableItemBase>>;
  struct Group {
    std::string id;
    Items items;
  };

  void AddItem(MatchableItemBase& item);
  /// Skips the empty references.
  void AddItems(const Items& items);
  /// Keeps the ids.
  void ClearLists();
  /// Appends one group to another and removes it. False when there is no such group.
  bool MoveGroup(std::string_view fromId, std::string_view toId);

  /// Null when the id has no group.
  const Items* Find(std::string_view id) const;
  auto begin() const { return groups.begin(); }
  auto end() const { return groups.end(); }

 private:
  Items& GroupOf(std::string_view id);

  std::vector<Group> groups;
};

}  // namespace shelfwise
