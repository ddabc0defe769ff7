/// Shows a skin on one part of a shelf, on the backdrop or on a preview.
#pragma once

#include <vector>

#include "engine/component.h"

namespace shelfwise {

class Image;
class MeshRenderer;
struct Material;
struct SkinData;

/// It starts with the skin in use.
class ShelfSkin : public Component {
 public:
  enum class SkinPart { Default = 0, Frame = 1, Background = 2, Background3D = 3, Preview = 4 };

  SkinPart skinPart = SkinPart::Default;
  /// For `Default`, `Frame` and `Background3D`. A backdrop's first renderer shows the skin's picture, and the others,
  /// beside it, its `kBesideSuffix` variant where there is one: the scene without what it has only one of, as a sun.
  std::vector<Ref<MeshRenderer>> renderers;
  static constexpr char kBesideSuffix[] = "_beside";
  /// For `Background` and `Preview`.
  Ref<Image> image;

  void LoadCurrentSkinData();
  void SetSkin(const SkinData& skin);
  /// Null gives them the plain material.
  void SetRenderersMaterial(const Material* material);

 protected:
  void Start() override { LoadCurrentSkinData(); }
};

}  // namespace shelfwise
