/// Places its active children in a row, a column or a grid, and can take their size.
#pragma once

#include <vector>

#include "engine/interface/interface_element.h"

namespace shelfwise {

/// Children keep their own sizes, but see `LayoutRole`. It arranges them again only after a change: when it is enabled
/// (before they wake) and at the end of the frame. `UpdateLayouts` does it now.
class LayoutGroup : public InterfaceElement {
 public:
  enum class Flow { Row, Column, Grid };

  struct Settings {
    Flow flow = Flow::Column;
    float spacing = 0;
    Insets padding;
    /// Where the children gather when there is room to spare: (0, 1) is the top left.
    Vec2 align{0.5F};
    bool fitWidth = false;
    bool fitHeight = false;
    /// Of a grid, whose cells are as large as its largest child. A short last row is aligned like a row.
    int columns = 3;
  };

  LayoutGroup() = default;
  explicit LayoutGroup(const Settings& settings) : settings(settings) {}

  const Settings& GetSettings() const { return settings; }
  void SetSettings(const Settings& value);
  void MarkDirty();

  /// Arranges every group that has changed.
  static void UpdateLayouts();

 protected:
  void OnAdded() override;
  void OnEnable() override;

 private:
  void Arrange();
  void ArrangeLine(int axis);
  void ArrangeGrid();
  Rect FitAround(Vec2 contentSize);

  Settings settings;
  bool dirty = false;
  std::vector<RectTransform*> children;  ///< Filled for one arranging; kept only for its memory.
};

}  // namespace shelfwise
