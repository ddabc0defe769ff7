/*
 * Sets, copies and resolves the id of a slot's item, with SetId as the step that recognises keys.
 */
#include "content/stage/matchable_item_data.h"

#include "content/asset_load_wrapper.h"
#include "content/game_const.h"

namespace shelfwise {

void MatchableItemData::SetId(std::string value) {
  id = std::move(value);
  if (GameConst::IsKeyItem(id)) itemType = ShelfItemType::Key;
}

MatchableItemData MatchableItemData::MakeCopy() const {
  MatchableItemData copy;
  // Goes through SetId instead of copying itemType, so "key_a" yields a Key.
  copy.SetId(id);
  copy._isColorless = _isColorless;
  return copy;
}

const Mesh* MatchableItemData::LoadMesh() const { return AssetLoadWrapper::LoadMesh(id); }

}  // namespace shelfwise
