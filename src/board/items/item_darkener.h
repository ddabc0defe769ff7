/// Darkens a good that stands behind the front row, by colour overrides that leave its materials alone.
#pragma once

#include <optional>

#include "engine/ref.h"

namespace shelfwise {

class MatchableRenderer;

class ItemDarkener {
 public:
  void Setup(MatchableRenderer& renderer);
  /// Does nothing when that is the state last asked for.
  void ToggleDarkLayer(bool darken, float animTime);

 private:
  enum class ColorStateEnum { Normal, Darken };

  void SetColor(int slot, ColorStateEnum state, float animTime);

  Ref<MatchableRenderer> m_Renderer;
  std::optional<bool> _darken;
};

}  // namespace shelfwise
