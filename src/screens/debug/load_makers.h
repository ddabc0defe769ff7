/// The components with which the test bench puts the renderer under load.
#pragma once

#include "engine/template.h"

namespace shelfwise {

class Text;

/// Scatters copies of a template below its object.
class ObjectSpawner : public Component {
 public:
  Template copied;
  /// Half the size of the box that they fill.
  Vec3 extents{1};

  void Spawn(int count);
};

/// Shows the number of objects in all scenes.
class ObjectCounter : public Component {
 public:
  Ref<Text> label;

 protected:
  void Update() override;
};

/// Asks for the rate against which measurements are compared.
class FrameRateSetter : public Component {
 protected:
  void Start() override;
};

class ActiveSwitch : public Component {
 public:
  void Flip() { Object().SetActive(!Object().ActiveSelf()); }
};

}  // namespace shelfwise
