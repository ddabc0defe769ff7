/// One line of text that the player types after tapping it.
#pragma once

#include <string>
#include <string_view>

#include "engine/interface/control.h"

namespace shelfwise {

class Text;

class TextField : public Control {
 public:
  Ref<Text> label;
  /// Both are optional. The placeholder shows while the field is empty; the caret is a child of the label.
  Ref<SceneObject> placeholder;
  Ref<RectTransform> caret;
  /// Takes only digits and a leading minus sign.
  bool integerOnly = false;
  std::size_t maxBytes = 200;

  Signal<const std::string&> onValueChanged;
  /// Raised on the Enter key.
  Signal<const std::string&> onSubmit;
  /// Raised when it loses the focus by Enter or by a touch elsewhere.
  Signal<const std::string&> onEndEdit;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);

  /// The field that takes the keys now, or null.
  static TextField* Focused();
  void Focus();
  void EndEdit();
  /// Both take only the characters that the field accepts.
  void Type(std::string_view characters) { Append(characters, text); }
  void Retype(std::string_view characters) { Append(characters, {}); }
  void Submit();

  void OnPointerClick(const Finger& /*finger*/) override { Focus(); }

 protected:
  void OnEnable() override { Show(); }
  void Update() override;

 private:
  void EraseLast();
  void Append(std::string_view characters, std::string to);
  void Show();

  std::string text;
};

}  // namespace shelfwise
