/*
 * Moves one pooled coin from its start to a counter. The sender first names the counter, then
 * calls one of the two flight methods; the world version converts the start to the screen and
 * hands over to the other. `Fly` scatters the coin, lets it jump to the target, reports the
 * landing and returns the coin to the pool.
 */
#include "widgets/currency/gem_fly_to_board.h"

#include "engine/graphics/camera.h"
#include "engine/interface/canvas.h"
#include "engine/object_pool.h"
#include "engine/random.h"
#include "widgets/currency/currency_display.h"

namespace shelfwise {
namespace {

constexpr float kLongestDelay = 0.2F;

Vec3 PointInUnitCircle(Random& random) {
  const float angle = random.Range(0.0F, 2 * kPi);
  // The root spreads the points evenly over the disc: a value of 0.25 gives radius 0.5, which
  // encloses a quarter of the area. Without it they would crowd the centre.
  return std::sqrt(random.Value()) * Vec3(std::cos(angle), std::sin(angle), 0);
}

}  // namespace

void GemFlyToBoard::SetTarget(CurrencyDisplay& counter, bool last) {
  m_currencyDisplay = counter;
  isLastGem = last;
}

void GemFlyToBoard::FlyFromWorldToUI(int value, Vec3 start, Vec3 destination, Canvas& canvas) {
  const Camera* camera = Camera::Main();
  // With no main camera the coin starts at its destination, so it still lands and counts.
  FlyFromUIToUI(value, camera ? camera->WorldToScreenPoint(start) : destination, destination, canvas);
}

void GemFlyToBoard::FlyFromUIToUI(int value, Vec3 start, Vec3 destination, Canvas& canvas) {
  gemValue = value;
  Object().SetParent(&canvas.Object(), false);
  // Follows the change of parent, since the position is local to the canvas.
  Object().SetLocalPosition({Vec2(canvas.Object().ToLocal(start)), 0});
  StartRoutine(Fly(destination));
}

void GemFlyToBoard::Update() {
  // The canvas outlasts the screens, and a coin must not fly on into the next one.
  if (!m_currencyDisplay) ObjectPool::Despawn(Object());
}

Task<> GemFlyToBoard::Fly(Vec3 destination) {
  Random& random = Random::Shared();
  // Scales the distances with the canvas, so the burst looks alike at other screen sizes.
  const float unit = kFlightUnit * Canvas::ScaleFactor();
  // Used twice, for the pause after the scatter and for a longer flight, so that coins of one
  // burst land apart.
  const float delay = random.Value() * kLongestDelay;
  if (spreadTime > 0) {
    const Vec3 direction = PointInUnitCircle(random);
    const Vec3 spread = direction * spreadRange * unit * random.Value();
    tween::Move(Object(), Object().Position() + spread, spreadTime).SetRealTime();
    co_await RealSeconds(spreadTime + delay);
  }
  tween::Jump(Object(), destination, jumpPower * unit, 1, flyTime + delay).SetEase(Ease::Linear).SetRealTime();
  co_await RealSeconds(flyTime + delay);
  // The counter may have gone during the waits. The landing reads this coin's value, so it comes
  // before the return to the pool.
  if (m_currencyDisplay) m_currencyDisplay->OnGemFlyArrived(*this);
  ObjectPool::Despawn(Object());
}

}  // namespace shelfwise
