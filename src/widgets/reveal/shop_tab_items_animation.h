/// Shows the entries of a shop one after another, in game time.
#pragma once

#include <vector>

#include "engine/callback.h"
#include "engine/scene_object.h"

namespace shelfwise {

class ScrollView;
class SimpleAnimObject;

/// On an entry that has several `SimpleAnimObject`s: names the one that shows and hides the whole entry.
class DesignatedAnimObject : public Component {
 public:
  Ref<SimpleAnimObject> animObject;
};

/// An entry is shown by its designated `SimpleAnimObject`, else by the first on or below it.
class ShopTabItemsAnimation : public Component {
 public:
  /// Before the first show only.
  float _initialDelayDuration = 0.42F;
  float _itemShowInterval = 0.15F;
  /// Optional; a show scrolls it to the top.
  Ref<ScrollView> _scrollRect;

  /// In the order shown.
  std::vector<Ref<SceneObject>>& ShopItems() { return _shopItems; }

  /// Hides every entry at once, then shows them in turn.
  void Show();
  /// Shows them in turn without hiding them first. `onShown` runs when the last one is there.
  void Show(Callback<> onShown);
  void Hide(Callback<> onHidden, bool immediately = false);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Restart();
  void ShowNextItem();

  std::vector<Ref<SceneObject>> _shopItems;
  float _itemShowTimer = 0;
  std::size_t _currentIapItem = 0;
  bool _showing = false;
  Callback<> _onShowCompleted;
};

}  // namespace shelfwise
