/// For testers: colours a model while it is selected.
#pragma once

#include "engine/color.h"
#include "engine/touch/selectable_behaviour.h"

namespace shelfwise {

class MeshRenderer;

class ItemSelectColor : public SelectableBehaviour {
 public:
  Ref<MeshRenderer> m_Renderer;

  void SetDefaultColor(Color color);
  void SetSelectedColor(Color color);
  void UpdateColor();

 protected:
  void Start() override { UpdateColor(); }
  void OnSelected(SelectByFinger& /*selector*/) override { UpdateColor(); }
  void OnDeselected(SelectByFinger& /*selector*/) override { UpdateColor(); }

 private:
  Color defaultColor = kWhite;
  Color selectedColor{0, 1, 0, 1};
};

}  // namespace shelfwise
