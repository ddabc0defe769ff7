/// A look for the shelves and their backdrop, from assets/SkinData.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/picture.h"
#include "engine/json.h"

namespace shelfwise {

struct Material;

enum class ClaimType { Money = 0, RewardedAd = 1, Free = 2 };

struct SkinData {
  /// Each holds one resource for each skin, under the skin's id.
  static constexpr char FRAME_MATERIAL_PATH[] = "SkinData/FrameMaterials";
  static constexpr char BG_SPRITE_PATH[] = "SkinData/Backgrounds";
  static constexpr char PREVIEW_SPRITE_PATH[] = "SkinData/Previews";

  /// The asset's name.
  std::string id;
  /// Both are authored as resource paths. The material is the shelf body's, and null when it is missing.
  Picture SkinThumbnail;
  const Material* SkinMaterial = nullptr;
  /// The shop sorts by it.
  int Order = 100;
  shelfwise::ClaimType ClaimType = shelfwise::ClaimType::Money;
  int Price = 500;

  static SkinData FromJson(const Json& json, std::string_view name);

  const std::string& GetId() const { return id; }
  /// Every player owns it, without an entry in the inventory.
  bool IsDefaultSkin() const;
  void SetSkinThumbnail(Picture value) { SkinThumbnail = std::move(value); }
  void SetSkinMaterial(const Material* value) { SkinMaterial = value; }

  /// Null or empty when the skin has none.
  const Material* LoadFrameMaterial() const;
  Picture LoadBackgroundSprite() const;
  Picture LoadPreview() const;

  static void Fields(auto& self, auto&& field) {
    field("SkinThumbnail", self.SkinThumbnail);
    field("SkinMaterial", self.SkinMaterial);
    field("Order", self.Order);
    field("ClaimType", self.ClaimType);
    field("Price", self.Price);
  }
};

}  // namespace shelfwise
