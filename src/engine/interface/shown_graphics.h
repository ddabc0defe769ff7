/// The live graphics of all canvases as one list, each with what it inherits from the objects above it.
#pragma once

#include <optional>
#include <span>

#include "engine/color.h"
#include "engine/math.h"

namespace shelfwise {

class Canvas;
class CutOut;
class Graphic;

struct ShownGraphic {
  Graphic* graphic = nullptr;
  const Canvas* rootCanvas = nullptr;
  bool inWorld = false;
  int sortOrder = 0;
  int treeOrder = 0;
  Color shade = kWhite;
  std::optional<Rect> clip;
  bool interactable = true;
  bool takesTouches = true;

  bool IsPiercedBy(const CutOut& cutOut) const;
};

/// From back to front, world canvases first. Good until the next call, or until game code runs.
std::span<const ShownGraphic> CollectShownGraphics();

/// The front-most of them that stops a touch at the screen point, or null.
const ShownGraphic* PickGraphic(std::span<const ShownGraphic> graphics, Vec2 screenPoint);

}  // namespace shelfwise
