/// What a message popup says, and what follows the player's answer.
#pragma once

#include <string>
#include <utility>

#include "engine/callback.h"

namespace shelfwise {

/// `Manager::Add(kMessagePopupScene, PopupData(PopupType::OK, "Hello"))`.
inline constexpr char kMessagePopupScene[] = "Popup";

enum class PopupType { OK = 0, YES_NO = 1 };

struct PopupData {
  PopupData() = default;
  PopupData(PopupType type, std::string text, Callback<> onOk = {}, Callback<> onCancel = {})
      : PopupData(type, "", std::move(text), std::move(onOk), std::move(onCancel)) {}
  PopupData(PopupType type, std::string title, std::string text, Callback<> onOk = {}, Callback<> onCancel = {})
      : title(std::move(title)),
        text(std::move(text)),
        type(type),
        onOk(std::move(onOk)),
        onCancel(std::move(onCancel)) {}

  void SetOkText(std::string label) { okText = std::move(label); }
  void SetCancelText(std::string label) { cancelText = std::move(label); }

  /// The message popups do not show it.
  std::string title;
  std::string text;
  PopupType type = PopupType::OK;
  /// One of the two runs once the popup is hidden, so give them an owner that is still there by then.
  Callback<> onOk;
  Callback<> onCancel;
  /// Empty keeps the scene's labels.
  std::string okText;
  std::string cancelText;
};

}  // namespace shelfwise
