/// Sends flying coins to the counter on screen, or to one of its own when there is none.
#pragma once

#include <optional>

#include "engine/scene_object.h"
#include "playerdata/inventory/currency_type.h"

namespace shelfwise {

class CurrencyDisplay;
class SimpleAnimObject;

class CurrencyDisplayAnywhere : public Component {
 public:
  /// Inactive while idle.
  Ref<CurrencyDisplay> m_CurrencyDisplay;
  Ref<SimpleAnimObject> currencyDisplayAnim;

  /// Made on first use; it lasts for the run.
  static CurrencyDisplayAnywhere& Instance();

  /// See `CurrencyDisplay::OnGemAcquire`. The counter shows `startValue` first. Only coins can do without a counter.
  static void OnGemAcquire(int endValue, Vec3 position, bool useWorldSpace, CurrencyType type,
                           std::optional<int> startValue = std::nullopt);

 protected:
  void Awake() override;

 private:
  Task<> FadeAway();
};

}  // namespace shelfwise
