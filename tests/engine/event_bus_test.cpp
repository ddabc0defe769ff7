/*
 * Checks the order in which EventBus and Signal call their listeners, and what happens when
 * listeners change while an event is raised. Listeners belong to an Owner and add their name and
 * the event to one string, so its text is the exact order of calls.
 */
#include "engine/event_bus.h"

#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

struct EventBusTest : EngineTest {
  void Listen(Owner& owner, char name, std::function<void(int)> then = nullptr) {
    EventBus::AddListener<int>(&owner, [this, name, then](int event) {
      heard += fmt::format("{}{} ", name, event);
      if (then) then(event);
    });
  }

  Owner a, b, c;
  std::string heard;
};

TEST_F(EventBusTest, TheLatestListenerHearsFirstOnceAndNestedRaisesCompleteFirst) {
  Listen(a, 'a');
  Listen(b, 'b', [](int event) { event == 1 ? EventBus::TriggerEvent(2) : void(); });
  // A second listener of the same type for one owner is not added, so no x is heard.
  Listen(a, 'x');
  EventBus::TriggerEvent(1);
  EXPECT_EQ(heard, "b1 b2 a2 a1 ");
}

TEST_F(EventBusTest, AListenerMayAddRemoveAndDestroyDuringARaise) {
  auto doomed = std::make_unique<Owner>();
  auto self = std::make_unique<Owner>();
  Listen(a, 'a');
  Listen(*doomed, 'd');
  Listen(b, 'b');
  // Runs first, as the newest. The removed b and destroyed d are skipped, a still hears despite
  // the exception, and c waits for the next raise.
  Listen(*self, 's', [&](int) {
    self.reset();
    doomed.reset();
    EventBus::RemoveListener<int>(&b);
    Listen(c, 'c');
    throw std::runtime_error("and fail");
  });
  EventBus::TriggerEvent(1);
  EventBus::TriggerEvent(2);
  EXPECT_EQ(heard, "s1 a1 c2 a2 ");
}

TEST_F(EventBusTest, ASignalMayBeDestroyedByItsOwnListener) {
  auto signal = std::make_unique<Signal<>>();
  // Signals call the earliest subscriber first, so the signal is gone before b's turn.
  signal->Subscribe(&a, [&] { signal.reset(); });
  signal->Subscribe(&b, [&] { heard = "late"; });
  signal->Raise();
  EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace shelfwise
