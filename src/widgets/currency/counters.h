/// Ready-made counters, each one call inside the builder of a scene or template.
#pragma once

#include "widgets/currency/currency_display.h"
#include "widgets/currency/life_ticket_regen_countdown.h"
#include "widgets/kit/placement.h"

namespace shelfwise {
namespace ui {

/// A counter is 84 high. Its icon reaches 12 beyond its left end, and a plus button as far beyond its right.
struct CounterOptions {
  bool plus = false;  ///< The whole counter is then a button, named "OpenShopPopup" or "OpenLifePopup".
  float width = 0;    ///< 0 is the kind's own: 280 for coins and 320 for lives, and 60 more with a plus.
  Spot at;
};

/// The coins owned.
CurrencyDisplay& CoinCounter(Node parent, const CounterOptions& options = {});
/// The coins gained in the stage being played.
CurrencyDisplay& StageCoinCounter(Node parent, const CounterOptions& options = {});
/// A heart with the number of lives on it, and beside it their `LifeTicketRegenCountdown`.
CurrencyDisplay& LivesCounter(Node parent, const CounterOptions& options = {});

}  // namespace ui

}  // namespace shelfwise
