/// The layouts of the home screen's settings popup and of the cloud backup popup that it opens.
#pragma once

namespace shelfwise {

class Scene;

void BuildHomeSettings(Scene& scene);
void BuildCloudBackup(Scene& scene);

}  // namespace shelfwise
