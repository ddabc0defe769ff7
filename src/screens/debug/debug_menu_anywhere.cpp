/*
 * Counts the taps on the hidden button and shows the menu once enough have come in a row, while
 * `Update` clears the count when the time allowed since the last tap runs out.
 */
#include "screens/debug/debug_menu_anywhere.h"

#include "engine/clock.h"
#include "engine/interface/button.h"
#include "engine/run_local.h"
#include "services/sole_instance.h"

namespace shelfwise {
namespace {

const RunLocal<Ref<DebugMenuAnywhere>> instance;

}  // namespace

void DebugMenuAnywhere::Start() {
  if (ClaimSoleInstance(*instance, *this)) m_Button->onClick.Subscribe(this, &DebugMenuAnywhere::OnClick);
}

void DebugMenuAnywhere::Update() {
  if (Clock::RealTime() > timeResetClick) clickCount = 0;
}

void DebugMenuAnywhere::OnClick() {
  timeResetClick = Clock::RealTime() + clickSpeedRequired;
  // With 2 required, the first tap returns at 1 and the second goes on; so does a quick third, as
  // opening keeps the count.
  if (++clickCount < clickCountRequired) return;
  debugMenu->SetActive(true);
  (isOn ? onDebugActivateSuccess : onDebugDeactivate).Raise();
  isOn = !isOn;
}

void DebugMenuAnywhere::Close() { debugMenu->SetActive(false); }

}  // namespace shelfwise
