/// The driver's line protocol: one command in, one line of JSON out.
#pragma once

#include <string>

namespace shelfwise {

class Driver;

/// Never raises: a command that is unknown, malformed or impossible answers `{"ok": false, "error": ...}`.
std::string RunCommand(Driver& driver, const std::string& line);

/// One line for each command, for --help.
std::string DescribeCommands();

}  // namespace shelfwise
