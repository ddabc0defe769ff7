/// The look of a `ToastMessage`.
#pragma once

namespace shelfwise {

void RegisterToastTemplate();

}  // namespace shelfwise
