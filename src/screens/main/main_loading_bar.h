/// Makes the `Slider` of its object follow the start-up's progress.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class Slider;

class MainLoadingBar : public Component {
 protected:
  void Start() override;

 private:
  void OnLoadValueChanged(float value);

  Ref<Slider> slider;
};

}  // namespace shelfwise
