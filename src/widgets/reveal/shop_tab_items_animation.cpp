/*
 * Both forms of `Show` only rewind to the first entry and raise a flag; `Update` then shows an
 * entry whenever the timer has run out. Callbacks travel with the last entry's animation, so they
 * follow its end and not its start.
 */
#include "widgets/reveal/shop_tab_items_animation.h"

#include "engine/clock.h"
#include "engine/interface/scroll_view.h"
#include "toolkit/animation/simple_anim_object.h"

namespace shelfwise {
namespace {

SimpleAnimObject& AnimOf(const SceneObject& entry) {
  const auto* designated = entry.Get<DesignatedAnimObject>();
  const Ref<SimpleAnimObject> anim = designated ? designated->animObject : entry.GetInChildren<SimpleAnimObject>();
  return *anim;
}

}  // namespace

void ShopTabItemsAnimation::Show() {
  for (const Ref<SceneObject>& entry : _shopItems) AnimOf(*entry).Hide(true);
  Restart();
}

void ShopTabItemsAnimation::Show(Callback<> onShown) {
  _onShowCompleted = std::move(onShown);
  Restart();
}

void ShopTabItemsAnimation::Hide(Callback<> onHidden, bool immediately) {
  // Without entries there is no last animation to carry the callback.
  if (_shopItems.empty()) return onHidden();
  for (const Ref<SceneObject>& entry : _shopItems) {
    SimpleAnimObject& anim = AnimOf(*entry);
    // A show still under way would otherwise work against the hide.
    if (const SimpleAnimBase* base = anim.GetAnimBase()) base->GetShowTweener().Kill();
    // `entry` refers to the vector's own element, so comparing addresses finds the last one, even
    // if an object is listed twice.
    anim.Hide(&entry == &_shopItems.back() ? onHidden : nullptr, immediately);
  }
}

void ShopTabItemsAnimation::Start() {
  // The first delay is loaded only here; `Restart` leaves the timer alone.
  _itemShowTimer = _initialDelayDuration;
  // A show was asked for before the start. This hides the entries and begins again, and a callback
  // given earlier is kept.
  if (_showing) Show();
}

void ShopTabItemsAnimation::Update() {
  if (!_showing) return;
  if (_itemShowTimer > 0) {
    _itemShowTimer -= Clock::Delta();
  } else if (_currentIapItem < _shopItems.size()) {
    ShowNextItem();
  } else {
    _onShowCompleted = nullptr;
    _showing = false;
  }
}

void ShopTabItemsAnimation::Restart() {
  _currentIapItem = 0;
  if (_scrollRect) _scrollRect->SetNormalizedPosition({0, 1});
  _showing = true;
}

void ShopTabItemsAnimation::ShowNextItem() {
  const SceneObject& entry = *_shopItems[_currentIapItem++];
  _itemShowTimer = _itemShowInterval;
  // The index has already moved on, so it equals the size for the last entry: with three entries,
  // when it has become 3.
  AnimOf(entry).Show(_currentIapItem == _shopItems.size() ? _onShowCompleted : nullptr);
}

}  // namespace shelfwise
