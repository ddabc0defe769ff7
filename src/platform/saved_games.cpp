/*
 * Turns the three status enumerations into text by using the enumerator's number as an index, so
 * each table must keep the order of its enumeration in the header. `at` throws `std::out_of_range`
 * for a number past the table's end.
 */
#include "platform/saved_games.h"

#include <array>

namespace shelfwise {

std::string_view StatusName(SignInStatus status) {
  constexpr std::array kNames{"Success", "InternalError", "Canceled"};
  return kNames.at(static_cast<std::size_t>(status));
}

std::string_view StatusName(SavedGameRequestStatus status) {
  constexpr std::array kNames{"Success", "TimeoutError", "InternalError", "AuthenticationError", "BadInputError"};
  return kNames.at(static_cast<std::size_t>(status));
}

std::string_view StatusName(SelectUIStatus status) {
  constexpr std::array kNames{"SavedGameSelected", "UserClosedUI", "InternalError", "AuthenticationError"};
  return kNames.at(static_cast<std::size_t>(status));
}

}  // namespace shelfwise
