/// How a rewarded or app-open request ended.
#pragma once

#include <string>

namespace shelfwise {

struct RewardResult {
  enum class Type {
    LoadFailed,  ///< No advertisement could be had; `message` says why.
    Finished,    ///< Watched to the end. For an app-open load: ready.
    Canceled,    ///< Closed before the reward was earned.
    Loading,     ///< An earlier load is still running.
    Loaded,
  };

  Type type = Type::LoadFailed;
  std::string message = {};

  bool IsFinished() const { return type == Type::Finished; }
};

}  // namespace shelfwise
