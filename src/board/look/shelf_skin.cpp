#include "board/look/shelf_skin.h"

#include "content/shop/skin_data.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/interface/image.h"
#include "playerdata/skins/user_skin_inventory.h"

namespace shelfwise {

void ShelfSkin::LoadCurrentSkinData() {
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
    case SkinPart::Background3D:
      for (const Ref<MeshRenderer>& renderer : renderers) {
        Material material = renderer->GetMaterial();
        material.picture = skin.LoadBackgroundSprite();
        renderer->SetMaterial(material);
      }
      break;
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
