/// One pooled coin that bursts out, jumps to its counter and lands there, in real time.
#pragma once

#include "engine/interface/interface_element.h"

namespace shelfwise {

class CurrencyDisplay;

class GemFlyToBoard : public InterfaceElement {
 public:
  /// The canvas units in one unit of `spreadRange` and `jumpPower`.
  static constexpr float kFlightUnit = 80;

  float spreadRange = 3;
  float spreadTime = 0.5F;
  float jumpPower = 1;
  float flyTime = 0.6F;
  /// Whether the last coin makes every counter of the currency show the amount owned.
  bool UpdateDisplayOnLastGem = true;

  /// Before each flight.
  void SetTarget(CurrencyDisplay& counter, bool last);
  /// `destination` is a position of the interface in both.
  void FlyFromWorldToUI(int value, Vec3 start, Vec3 destination, Canvas& canvas);
  void FlyFromUIToUI(int value, Vec3 start, Vec3 destination, Canvas& canvas);

  int GemValue() const { return gemValue; }
  bool IsLastGem() const { return isLastGem; }
  CurrencyDisplay* GetCurrencyDisplay() const { return m_currencyDisplay.Get(); }

 protected:
  void Update() override;

 private:
  Task<> Fly(Vec3 destination);

  int gemValue = 0;
  bool isLastGem = false;
  Ref<CurrencyDisplay> m_currencyDisplay;
};

}  // namespace shelfwise
