#include "app/catalogue.h"

#include "engine/scene.h"
#include "engine/template.h"

namespace shelfwise {

void RegisterScenes() {
  // Main screens.
  Scenes::Register("Main", [](Scene&) {});

  // Popups.
}

void RegisterTemplates() {
  // The toolkit and the interface.

  // The board.

  // Advertising.
}

}  // namespace shelfwise
