/// A flag as the advertising logs and the SDK's parameters spell it.
#pragma once

namespace shelfwise {

constexpr const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace shelfwise
