/// The word of praise that pops up where a set continued a combo.
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/graphics/picture.h"

namespace shelfwise {

class SpriteRenderer;

/// It is over after a second.
class ComboEffect : public Component {
 public:
  static constexpr char SoundPathPrefix[] = "Combo/combo_";
  static constexpr Color TransparentColor = kWhite.WithAlpha(0);

  Ref<SpriteRenderer> textSpriteRenderer;
  /// Grows to the scale that it was built with.
  Ref<SceneObject> textPivot;
  /// One is shown, at random.
  std::vector<Picture> textSprites;
  /// The counts that have a sound.
  int minComboCount = 2;
  int maxComboCount = 10;
  float angleRandomMin = -20;
  float angleRandomMax = 20;

  void Setup(int comboCount);
  /// Takes the word away at once; the burst goes on.
  void HideWord();

 protected:
  void Awake() override;

 private:
  float _textTargetScale = 0.4F;
};

}  // namespace shelfwise
