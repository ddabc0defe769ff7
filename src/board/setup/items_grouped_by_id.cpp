/*
 * Files items in a list of groups that is searched from the front, adding a group when an id is
 * new.
 */
#include "board/setup/items_grouped_by_id.h"

#include "board/items/matchable_item_base.h"

namespace shelfwise {

void ItemsGroupedById::AddItem(MatchableItemBase& item) { GroupOf(item.GetId()).emplace_back(item); }

void ItemsGroupedById::AddItems(const Items& items) {
  for (const Ref<MatchableItemBase>& item : items) {
    if (item) AddItem(*item);
  }
}

void ItemsGroupedById::ClearLists() {
  for (Group& group : groups) group.items.clear();
}

bool ItemsGroupedById::MoveGroup(std::string_view fromId, std::string_view toId) {
  if (!Find(fromId)) return false;
  // Without this the group would be appended to itself and then erased.
  if (fromId == toId) return true;
  // A copy, because `GroupOf` may add a group and move the storage that `Find` pointed into.
  // Moving A with 1, 2 to B with 3 leaves B with 3, 1, 2.
  const Items moved = *Find(fromId);
  Items& target = GroupOf(toId);
  target.insert(target.end(), moved.begin(), moved.end());
  // The id is copied since `fromId` may view the name of the very group being erased.
  std::erase_if(groups, [id = std::string(fromId)](const Group& group) { return group.id == id; });
  return true;
}

const ItemsGroupedById::Items* ItemsGroupedById::Find(std::string_view id) const {
  for (const Group& group : groups) {
    if (group.id == id) return &group.items;
  }
  return nullptr;
}

ItemsGroupedById::Items& ItemsGroupedById::GroupOf(std::string_view id) {
  for (Group& group : groups) {
    if (group.id == id) return group.items;
  }
  return groups.emplace_back(Group{std::string(id), {}}).items;
}

}  // namespace shelfwise
