/// The looks of the tutorial steps: their overlay, the hand and the spotlight.
#pragma once

namespace shelfwise {

void RegisterStepSystemTemplates();

}  // namespace shelfwise
