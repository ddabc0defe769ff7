/*
 * Adds the testers' selection colour to the base set-up, in development builds with the switch on,
 * and then lets debug mode turn it on and off.
 */
#include "board/items/matchable_item.h"

#include "board/board_debug_switches.h"
#include "board/items/item_select_color.h"
#include "board/items/matchable_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/player.h"
#include "toolkit/debug/debug_manager.h"

namespace shelfwise {

void MatchableItem::Setup(RowMatch& sender, int posInRow, const MatchableItemData& itemData) {
  MatchableItemBase::Setup(sender, posInRow, itemData);
  if (!Player::IsDevelopmentBuild() || !boardDebugSwitches->SelectableColor) return;
  // The base set-up leaves no renderer when the mesh fails to load.
  if (!debugRendererColor || !currentRenderer) return;

  debugRendererColor->m_Renderer = currentRenderer->meshRenderer;
  // Needs the renderer assigned above, since setting a colour paints at once.
  debugRendererColor->SetDefaultColor(currentRenderer->meshRenderer->GetMaterial().color);
  debugRendererColor->SetEnabled(true);
  DebugManager::OnDebugModeChange().Subscribe(this, &MatchableItem::OnDebugModeChange);
}

void MatchableItem::OnDebugModeChange(bool on) { debugRendererColor->SetEnabled(on); }

}  // namespace shelfwise
