/*
 * Reads the login rewards and raises an exception unless there are exactly seven days, so six or
 * eight are refused.
 */
#include "content/quests/daily_login_reward_data.h"

#include <stdexcept>

#include "toolkit/records/record_reader.h"

namespace shelfwise {

DailyLoginRewardData DailyLoginRewardData::FromJson(const Json& json, std::string_view /*name*/) {
  auto data = ReadRecord<DailyLoginRewardData>(json);
  if (std::ssize(data.DaysData) != daysPerCircle) throw std::invalid_argument("DaysData needs seven days");
  return data;
}

}  // namespace shelfwise
