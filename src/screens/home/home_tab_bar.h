/// The Shop, Home and Skins tabs along the bottom of the home screen.
#pragma once

#include <vector>

#include "widgets/kit/placement.h"

namespace shelfwise {

class HomeController;
class SwitchTabAnim;

inline constexpr float kHomeTabBarHeight = 200;

/// The objects that are active only while their tab is.
struct HomeTabPages {
  std::vector<Ref<SceneObject>> shop;
  std::vector<Ref<SceneObject>> home;
  std::vector<Ref<SceneObject>> skins;
};

/// Answers the Shop tab.
SwitchTabAnim& AddHomeTabBar(HomeController& screen, ui::Node parent, const HomeTabPages& pages);

}  // namespace shelfwise
