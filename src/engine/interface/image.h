/// Draws a picture, or with none a plain rectangle, in its tint. It blocks touches unless told otherwise.
#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/picture.h"
#include "engine/interface/graphic.h"

namespace shelfwise {

/// A picture with borders is sliced: the corners keep their shape, and shrink only when they do not fit. One with
/// borders at the sides alone (a pill, a button) is scaled to the rectangle's height and stretched in the middle.
class Image : public Graphic {
 public:
  enum class Fit {
    Stretch,
    Contain,  ///< Keeps its shape, inside the rectangle.
    Tile,
  };
  /// From the left, from the bottom, or clockwise from the top.
  enum class FillMethod { Horizontal, Vertical, Radial };
  /// Multiplies the tint, from top to bottom.
  struct Gradient {
    Color top = kWhite;
    Color bottom = kWhite;
  };

  Image() { blocksTouches = true; }

  const Picture& GetPicture() const { return picture; }
  void SetPicture(Picture value) { picture = std::move(value); }
  void SetPicture(std::string_view path) { picture = Picture::Load(path); }

  /// The share that is drawn, from 0 to 1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = glm::clamp(amount, 0.0F, 1.0F); }

  Fit fit = Fit::Stretch;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Units to a unit of the picture, for its slices or tiles.
  float pictureScale = 1;
  /// Below 1 for a soft picture, such as a glow, that needs fewer pixels than it covers.
  float sharpness = 1;
  Gradient gradient;
  bool additive = false;
  /// False to draw nothing, in place of a plain rectangle, while there is no picture.
  bool plainWhenEmpty = true;
  /// How far a band of light has crossed it, from 0 to 1. See `ShineSweep`.
  std::optional<float> shine;

  void Draw(Painter& painter) override;

 private:
  Rect Area() const;
  void DrawFilled(Painter& painter, const Rect& area) const;
  void DrawShine(Painter& painter, const Rect& area) const;
  void DrawPicture(Painter& painter, const Rect& area) const;
  void DrawSliced(Painter& painter, const Rect& area) const;
  void DrawPlain(Painter& painter, const Rect& area) const;
  void DrawTiled(Painter& painter, const Rect& area) const;

  Picture picture;
  float fillAmount = 1;
};

}  // namespace shelfwise
