/*
 * Builds the scene suffix anew on each call, so a change made through `value()` shows at once.
 */
#include "widgets/navigation/ui_parameter.h"

#include "engine/run_local.h"

namespace shelfwise {
namespace {

const RunLocal<std::string> variant;

}  // namespace

std::string& UIParameter::value() { return *variant; }

std::string UIParameter::Value() { return value().empty() ? "" : path + value(); }

}  // namespace shelfwise
