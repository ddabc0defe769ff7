/*
 * About once per `updateIntervalSec` of real time, `Update` calls `Refresh`, which shows the
 * unlimited time left, the countdown to the next life or the full text. Unlimited time is tested
 * first, so the countdown does not run here while it lasts. The lives and the start of the wait
 * belong to `UserLifeTicket`; the finish time is worked out anew at each refresh.
 */
#include "widgets/currency/life_ticket_regen_countdown.h"

#include <fmt/format.h>
#include "engine/interface/text.h"
#include "playerdata/lives/user_life_ticket.h"

namespace shelfwise {
namespace {

using namespace std::chrono_literals;

constexpr Ticks kNoTime{0};
constexpr Ticks kFastRegenInterval = 10s;

// Hours are dropped: 3725 seconds give 62 % 60 and 3725 % 60, so "02:05".
std::string MinutesAndSeconds(Ticks time) { return fmt::format("{:02}:{:02}", time / 1min % 60, time / 1s % 60); }

/// Whole days are left out.
std::string HoursMinutesAndSeconds(Ticks time) {
  return fmt::format("{:02}:{}", time / 1h % 24, MinutesAndSeconds(time));
}

}  // namespace

void LifeTicketRegenCountdown::DebugFastRegenLife() {
  auto& interval = UserLifeTicket::Instance().regenTimeInterval;
  interval = interval > 1min ? kFastRegenInterval : UserLifeTicket::defaultRegenTimeInterval;
}

void LifeTicketRegenCountdown::DebugLoseLife() { UserLifeTicket::UseTicket(); }

void LifeTicketRegenCountdown::DebugAddHourLife() { UserLifeTicket::AddUnLimitedTime(1); }

void LifeTicketRegenCountdown::Update() {
  if (Clock::RealTime() - timeLastUpdateSec >= updateIntervalSec) Refresh();
}

void LifeTicketRegenCountdown::Refresh() {
  timeLastUpdateSec = Clock::RealTime();
  if (UserLifeTicket::IsUnLimitedTime()) {
    ShowTime(HoursMinutesAndSeconds(*UserLifeTicket::GetUnlimitedTime() - Clock::Now()));
  } else if (UserLifeTicket::GetTicket() < UserLifeTicket::maxAmount) {
    // Returns before the signal, so `onLifeRegen` stays silent while lives are missing.
    return CountDownToNextLife();
  } else {
    countdownText->SetText(maxTicketText);
  }
  onLifeRegen.Raise(UserLifeTicket::GetTicket());
}

void LifeTicketRegenCountdown::CountDownToNextLife() {
  // With no start stored the wait begins now; a stored start is kept, so time already waited
  // counts.
  if (!UserLifeTicket::GetBeginRegenTime()) UserLifeTicket::SetBeginRegenTime(Clock::Now());
  timeFinishRegenNextTicket = *UserLifeTicket::GetBeginRegenTime() + UserLifeTicket::Instance().regenTimeInterval;
  // Clamped, so an overdue wait shows 00:00 and not a negative time.
  const auto left = std::max(timeFinishRegenNextTicket - Clock::Now(), kNoTime);
  ShowTime(MinutesAndSeconds(left));
  if (left > kNoTime) return;
  UserLifeTicket::CheckRegenLifeTicket();
  timeLastUpdateSec -= 2 * updateIntervalSec;  // Overdue, so the next frame shows what follows.
}

void LifeTicketRegenCountdown::ShowTime(const std::string& time) {
  countdownText->SetText(fmt::format(fmt::runtime(countdownTextFormat), time));
}

}  // namespace shelfwise
