/// Starts the social SDK and tells it of the launch.
#pragma once

namespace shelfwise {

class FacebookWrapper {
 public:
  static void Init();

 private:
  static void InitCallback();
};

}  // namespace shelfwise
