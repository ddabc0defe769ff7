/*
 * Writes one of two colours into the renderer's property block, chosen by whether the selectable
 * is selected at that moment; both setters repaint at once.
 */
#include "board/items/item_select_color.h"

#include "engine/graphics/mesh_renderer.h"

namespace shelfwise {

void ItemSelectColor::SetDefaultColor(Color color) {
  defaultColor = color;
  UpdateColor();
}

void ItemSelectColor::SetSelectedColor(Color color) {
  selectedColor = color;
  UpdateColor();
}

void ItemSelectColor::UpdateColor() {
  if (!m_Renderer) return;
  const Selectable* selectable = GetSelectable();
  // Read, changed and written back, so other overrides in the block are kept.
  MaterialPropertyBlock block = m_Renderer->GetPropertyBlock();
  block.SetColor(ShaderProperty::Color, selectable && selectable->IsSelected() ? selectedColor : defaultColor);
  m_Renderer->SetPropertyBlock(block);
}

}  // namespace shelfwise
