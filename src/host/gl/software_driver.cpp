/*
 * Searches the driver's renderer name for known software renderers, matching case and accepting
 * extra text around the name. Without a current context the name is null, hence the check before
 * searching.
 */
#include "host/gl/software_driver.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace shelfwise {

bool DrawsInSoftware() {
  constexpr std::array kSoftwareRenderers{"llvmpipe", "softpipe", "SwiftShader", "Software"};
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && std::any_of(kSoftwareRenderers.begin(), kSoftwareRenderers.end(),
                                 [renderer](const char* name) { return std::strstr(renderer, name) != nullptr; });
}

}  // namespace shelfwise
