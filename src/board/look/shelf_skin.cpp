/*
 * Turns a skin's data into the materials or pictures of one part. Loading fetches the skin in use
 * and hands it to the switch on `skinPart`, which decides whether `renderers` or `image` is
 * written, so both the part and its targets must be set beforehand.
 */
#include "board/look/shelf_skin.h"

#include "content/shop/skin_data.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/interface/image.h"
#include "engine/resources.h"
#include "playerdata/skins/user_skin_inventory.h"

namespace shelfwise {

void ShelfSkin::LoadCurrentSkinData() {
  // With no skin data the part keeps the look it has.
  if (const SkinData* skin = UserSkinInventory::GetSkinDataUsing()) SetSkin(*skin);
}

void ShelfSkin::SetSkin(const SkinData& skin) {
  switch (skinPart) {
    case SkinPart::Frame:
      SetRenderersMaterial(skin.LoadFrameMaterial());
      break;
    case SkinPart::Background:
      image->SetPicture(skin.LoadBackgroundSprite());
      break;
    case SkinPart::Background3D: {
      const Picture middle = skin.LoadBackgroundSprite();
      // The path carries no extension: for "a/sky" the check is for "a/sky_beside.svg", but
      // "a/sky_beside" is loaded.
      const std::string besidePath = middle.Path() + kBesideSuffix;
      const Picture beside = Resources::Exists(besidePath + ".svg") ? Picture::Load(besidePath) : middle;
      for (std::size_t i = 0; i < renderers.size(); ++i) {
        // Only the picture of the renderer's own material is replaced, so its other settings stay.
        Material material = renderers[i]->GetMaterial();
        material.picture = i == 0 ? middle : beside;
        renderers[i]->SetMaterial(material);
      }
      break;
    }
    case SkinPart::Preview:
      image->SetPicture(skin.LoadPreview());
      break;
    default:
      SetRenderersMaterial(skin.SkinMaterial);
  }
}

void ShelfSkin::SetRenderersMaterial(const Material* material) {
  for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetMaterial(material ? *material : Material{});
}

}  // namespace shelfwise
