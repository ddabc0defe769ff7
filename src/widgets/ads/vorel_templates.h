/// The second ad manager as this game sets it up: its settings, its overlay and its banner's background.
#pragma once

namespace shelfwise {

void RegisterVorelTemplates();

}  // namespace shelfwise
