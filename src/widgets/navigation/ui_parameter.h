/// The variant of the interface, which is a suffix of scene names.
#pragma once

#include <string>

namespace shelfwise {

struct UIParameter {
  static constexpr char key[] = "UI_Atlas";
  static constexpr char path[] = "_";

  /// The variant's name. Nothing sets it so far.
  static std::string& value();
  /// Empty, or "_" and the variant's name.
  static std::string Value();
  /// Called once the remote configuration is there, which chooses no variant so far.
  static void GetRMCF() {}
};

}  // namespace shelfwise
