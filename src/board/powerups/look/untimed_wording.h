/// Keeps a text from promising time on a stage that has no clock.
#pragma once

#include <string>
#include <utility>

#include "board/controller/game_sort_manager.h"
#include "board/score/game_clock.h"
#include "engine/interface/text.h"
#include "engine/scene_object.h"

namespace shelfwise {

/// It stands beside the text, which must first be shown after the stage has been set up.
class UntimedWording : public Component {
 public:
  explicit UntimedWording(std::string words) : words(std::move(words)) {}

 protected:
  void OnEnable() override {
    if (!GameSortManager::Instance()->Clock().HasTimeLimit()) Object().Get<Text>()->SetText(words);
  }

 private:
  std::string words;
};

}  // namespace shelfwise
