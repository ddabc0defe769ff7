/*
 * Writes a `LocalTime` as text of fixed width, and reads it back by rearranging the parts for
 * `ParseLocalTime`.
 */
#include "toolkit/records/stored_time.h"

#include <fmt/format.h>

namespace shelfwise {

std::string FormatStoredTime(LocalTime time) {
  namespace chrono = std::chrono;
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(chrono::floor<chrono::seconds>(time - midnight));
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseStoredTime(std::string_view text) {
  constexpr std::string_view kForm = "MM/DD/YYYY hh:mm:ss";
  if (text.size() != kForm.size()) return std::nullopt;
  // `kForm` serves as the table of positions: "YYYY" stands at 6, so the year is characters 6 to
  // 9. "12/20/2026 14:05:09" becomes "2026-12-20T14:05:09".
  const auto part = [&](std::string_view name) { return text.substr(kForm.find(name), name.size()); };
  const auto time = ParseLocalTime(fmt::format("{}-{}-{}T{}", part("YYYY"), part("MM"), part("DD"), part("hh:mm:ss")));
  // Writing the time out again catches what the parts do not show: "12-20-2026 14:05:09" has the
  // right digits but the wrong separators.
  if (!time || FormatStoredTime(*time) != text) return std::nullopt;
  return time;
}

}  // namespace shelfwise
