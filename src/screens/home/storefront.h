/// The little shop that stands behind the home screen's buttons: themed pictures, and real goods in its window.
#pragma once

namespace shelfwise {

class Camera;
class SceneObject;

/// Shows the storefront at the size of the interface, whatever the screen's shape.
Camera& AddStorefrontCamera(SceneObject& parent);
SceneObject& AddStorefront(SceneObject& parent);

}  // namespace shelfwise
