/*
 * Darkens or restores the colours of a renderer, slot by slot, through property blocks that leave
 * the materials themselves unchanged. The last state is remembered, so that asking for the same
 * one again does nothing.
 */
#include "board/items/item_darkener.h"

#include "board/items/matchable_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/tween.h"

namespace shelfwise {

void ItemDarkener::Setup(MatchableRenderer& renderer) {
  m_Renderer = renderer;
  // With no state on record, the first toggle is applied even if it asks for normal colours.
  _darken.reset();
}

void ItemDarkener::ToggleDarkLayer(bool darken, float animTime) {
  if (!m_Renderer || !m_Renderer->meshRenderer || _darken == darken) return;
  // Tests whether there is a state at all, not whether it is dark.
  if (_darken) tween::KillAll(*m_Renderer->meshRenderer);  // A fade the other way must not have the last word.
  for (int slot = 0; slot < m_Renderer->meshRenderer->MaterialCount(); ++slot) {
    SetColor(slot, darken ? ColorStateEnum::Darken : ColorStateEnum::Normal, animTime);
  }
  _darken = darken;
}

void ItemDarkener::SetColor(int slot, ColorStateEnum state, float animTime) {
  MeshRenderer& mesh = *m_Renderer->meshRenderer;
  for (const ShaderProperty property : {ShaderProperty::Color, ShaderProperty::SpecularColor}) {
    const Color dark = m_Renderer->GetDarkenColorMultiply(property == ShaderProperty::SpecularColor);
    // Starts from the material's colour, not the shown one, so darkening does not add up: 0.8
    // times 0.5 gives 0.4, and restoring gives 0.8 again.
    const Color target = mesh.GetMaterial(slot).GetColor(property) * (state == ColorStateEnum::Darken ? dark : kWhite);
    const auto apply = [&mesh, slot, property](Color color) {
      // Starting from the slot's present block keeps the other colour.
      MaterialPropertyBlock block = mesh.GetPropertyBlock(slot);
      block.SetColor(property, color);
      mesh.SetPropertyBlock(block, slot);
    };

    if (animTime > 0) {
      // Begins at the colour now shown, so a fade that is reversed halfway does not jump.
      tween::Value(mesh, mesh.ShownColor(property, slot), target, animTime, apply);
    } else {
      apply(target);
    }
  }
}

}  // namespace shelfwise
