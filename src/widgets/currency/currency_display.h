/// A counter of one currency, which follows the inventory and takes in flying coins.
#pragma once

#include "engine/template.h"
#include "playerdata/inventory/currency_type.h"

namespace shelfwise {

class Canvas;
class CurrencyIconPunchScale;
class GemFlyToBoard;
class NumberDisplay;
class ParticleEmitter;

/// counters.h builds them.
class CurrencyDisplay : public Component {
 public:
  /// The coin cue is authored loud: play "single_coin" at this scale, as a landing coin does.
  static constexpr float kCoinSoundScale = 0.5F;

  Ref<NumberDisplay> gemText;
  /// Optional: stands in for the number while lives are unlimited.
  Ref<SceneObject> infiniteSymbol;
  CurrencyType currencyType = CurrencyType::Money;

  /// Of a `GemFlyToBoard`.
  Template gemTemplate;
  Ref<SceneObject> gemFlyDestination;
  /// Where the coins fly; left empty, the `FlyItemCanvas`.
  Ref<Canvas> m_Canvas;
  /// Every so many coins, one sounds as it lands.
  int gemNumberTriggerSound = 1;
  float gemSoundMinInterval = 0.1F;
  float gemSoundScale = kCoinSoundScale;

  bool refreshOnEnable = true;
  bool refreshOnAwake = false;
  Ref<CurrencyIconPunchScale> _currencyIconPunchScale;
  /// Optional.
  Ref<ParticleEmitter> _effectOnArrive;

  /// The first active one on any loaded screen, or null.
  static CurrencyDisplay* FindCurrencyDisplay(CurrencyType type);
  /// Of coins and of stars.
  static void RefreshAllCurrencyDisplay();

  void Initialize();
  /// Shows the amount owned.
  void Refresh();
  void SetGemText(int amount);
  /// Ignores other currencies than its own.
  void SetGemText(CurrencyType type, int amount);
  int DisplayValue() const { return displayValue; }

  /// Shows a gain as coins that fly here from a position of the world or of the interface. It credits nothing: add the
  /// amount to the inventory first, without the callback. The last coin makes the inventory announce the currency.
  void OnGemAcquire(int gemValue, Vec3 position, bool useWorldSpace);
  void OnGemFlyArrived(const GemFlyToBoard& gem);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Task<> SendGems(int amount, Vec3 position, bool useWorldSpace);
  void CountIn(const GemFlyToBoard& gem);
  void ShowInfinite(bool infinite);

  int displayValue = 0;
  int _arrivedGemNumber = 0;
  float _soundCooldownTimer = 0;
  bool initialized = false;
};

}  // namespace shelfwise
