/*
 * Draws a random picture and tilt for the word and plays the sound that fits the combo. Two tweens
 * then run back to back: the pivot grows from nothing, and the word fades once the growth is over.
 * `Awake` has to come before `Setup`, which shrinks the pivot to zero and relies on the remembered
 * scale to grow it back.
 */
#include "board/score/combo_effect.h"

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/tween.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

namespace {

constexpr float kGrowSeconds = 0.5F;
constexpr float kFadeSeconds = 0.5F;

}  // namespace

void ComboEffect::Awake() { _textTargetScale = textPivot->LocalScale().x; }

void ComboEffect::Setup(int comboCount) {
  SpriteRenderer& word = *textSpriteRenderer;
  tween::KillAll(word);  // It may come out of the pool half faded.
  Random& random = Random::Shared();
  if (!textSprites.empty()) word.picture = textSprites[random.Range(0, static_cast<int>(textSprites.size()))];
  word.color = kWhite;

  // With the default bounds a combo of 14 plays `combo_10`, and a combo of 1 plays `combo_2`.
  const int sound = std::clamp(comboCount, minComboCount, maxComboCount);
  AudioManager::Instance().PlaySfx(SoundPathPrefix + std::to_string(sound));

  textPivot->SetLocalScale(Vec3(0));
  tween::Scale(*textPivot, _textTargetScale, kGrowSeconds).SetEase(Ease::OutBack);
  textPivot->SetLocalEuler({0, 0, random.Range(angleRandomMin, angleRandomMax)});
  const auto tint = [&word](Color color) { word.color = color; };
  tween::Value(word, kWhite, TransparentColor, kFadeSeconds, tint).SetDelay(kGrowSeconds);
}

void ComboEffect::HideWord() {
  tween::KillAll(*textSpriteRenderer);
  tween::KillAll(*textPivot);
  textSpriteRenderer->color = TransparentColor;
}

}  // namespace shelfwise
