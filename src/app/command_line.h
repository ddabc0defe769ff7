/// What the game's programs share in how they start and fail.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <glm/vec2.hpp>

namespace shelfwise {

/// Reads "540x960".
inline glm::ivec2 ParseSize(const std::string& text) {
  constexpr int kSmallest = 16;
  constexpr int kLargest = 8192;
  glm::ivec2 size;
  char extra = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || std::min(size.x, size.y) < kSmallest ||
      std::max(size.x, size.y) > kLargest) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 540x960");
  }
  return size;
}

/// Parses the arguments and calls `run`. Any failure becomes one line on standard error and a non-zero exit status.
template <class Run>
int RunProgram(CLI::App& program, int argc, char** argv, Run run) {
  try {
    program.parse(argc, argv);
    run();
    return 0;
  } catch (const CLI::Success& request) {
    return program.exit(request);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s: %s (see --help)\n", program.get_name().c_str(), error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program.get_name().c_str(), error.what());
    return 1;
  }
}

}  // namespace shelfwise
