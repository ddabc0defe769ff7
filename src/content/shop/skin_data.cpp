/*
 * Reads a skin and finds its further resources by convention: the skin's id is the file name in
 * each of three folders.
 */
#include "content/shop/skin_data.h"

#include "content/asset_load_wrapper.h"
#include "content/authored_values.h"
#include "content/game_const.h"
#include "engine/graphics/material.h"

namespace shelfwise {

// The record reader finds these by their arguments, which an unnamed namespace would prevent.
static void ReadValue(JsonValue json, ClaimType& type) { ReadEnum(json, type, ClaimType::Free); }

// Unlike ReadReference this does not raise when the load fails, so a skin with a missing material
// still loads, with a null one.
static void ReadValue(JsonValue json, const Material*& material) {
  material = AssetLoadWrapper::LoadResources<Material>(ReadRecord<std::string>(json));
}

SkinData SkinData::FromJson(const Json& json, std::string_view name) {
  auto skin = ReadRecord<SkinData>(json);
  skin.id = name;
  return skin;
}

bool SkinData::IsDefaultSkin() const { return id == GameConst::DEFAULT_SKIN_ID; }

// Loaded on each call, not kept in the skin: "skin_1" gives "SkinData/FrameMaterials/skin_1".
const Material* SkinData::LoadFrameMaterial() const {
  return AssetLoadWrapper::LoadResources<Material>(AssetLoadWrapper::Join(FRAME_MATERIAL_PATH, id));
}

Picture SkinData::LoadBackgroundSprite() const {
  return AssetLoadWrapper::LoadPicture(AssetLoadWrapper::Join(BG_SPRITE_PATH, id));
}

Picture SkinData::LoadPreview() const {
  return AssetLoadWrapper::LoadPicture(AssetLoadWrapper::Join(PREVIEW_SPRITE_PATH, id));
}

}  // namespace shelfwise
