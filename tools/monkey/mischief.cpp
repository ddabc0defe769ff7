/*
 * Supplies the careless half of the monkey: fumbles, which are clumsy touches and typing, and
 * disturbances, which change the clock, the network, the services or the app's time in the
 * background. Both are drawn by weight from a table of functions. A fumble may set off a
 * disturbance in the middle of a move, but no disturbance fumbles, so the two can't call each
 * other without end.
 */
#include "tools/monkey/mischief.h"

#include "host/local/service_behaviour.h"
#include "tools/monkey/chance.h"
#include "tools/monkey/move_chooser.h"

namespace shelfwise::monkey {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
constexpr int kFingers = 3;
/// In pixels.
constexpr float kSloppiness = 25;

// The weight counts against the sum of its table, so a new entry makes the others rarer.
struct Act {
  int weight;
  void (*run)(Phone&, Random&);
};

Vec2 Anywhere(Phone& phone, Random& random) {
  // Reaches 2% past each edge: on a screen 1000 pixels wide, x runs from -20 to 1020.
  return glm::round(phone.Size() * Vec2{random.Range(-0.02F, 1.02F), random.Range(-0.02F, 1.02F)});
}

// Falls back to `Anywhere` when no button is showing, so callers always get a point.
Vec2 OnAButton(Phone& phone, Random& random) {
  const UiView ui = phone.Ui();
  if (ui.buttons.empty()) return Anywhere(phone, random);
  const UiView::Button button = Pick(random, ui.buttons);
  phone.Note("aim at " + button.name);
  return button.center;
}

Vec2 NearASlot(Phone& phone, Random& random) {
  const std::optional<BoardView> board = phone.Board();
  if (!board || board->shelves.empty()) return Anywhere(phone, random);
  const std::optional<Vec2> slot = Pick(random, Pick(random, board->shelves).slots);
  // Up to 25 pixels off in x and in y, so a touch may land beside the slot or on its neighbour.
  const Vec2 miss{random.Range(-kSloppiness, kSloppiness), random.Range(-kSloppiness, kSloppiness)};
  return slot ? glm::round(*slot + miss) : Anywhere(phone, random);
}

void DragBetween(Phone& phone, Random& random, Vec2 (*draw)(Phone&, Random&)) {
  // Drawn in a statement of its own, because C++ leaves the order of arguments open, and a seed
  // could then play differently under another compiler.
  const Vec2 from = draw(phone, random);
  phone.Drag(from, draw(phone, random));
}

void Hammer(Phone& phone, Random& random) {
  // Chosen once, so later taps hit the same spot even if the first one made the button go away.
  const Vec2 spot = OnAButton(phone, random);
  // A value listed twice is twice as likely: two in five times there is no pause.
  const double pause = Pick(random, {0.0, 0.0, 0.05, 0.2, 0.5});
  for (int taps = random.Range(2, 6); taps > 0; --taps) {
    phone.Tap(spot);
    phone.Wait(pause);
  }
}

/// The second is pressed before the first has had its effect, and let go while that unfolds.
void PressTwoButtons(Phone& phone, Random& random) {
  const Vec2 first = OnAButton(phone, random);
  const Vec2 second = OnAButton(phone, random);
  phone.Down(first, 0);
  phone.Down(second, 1);
  phone.Up(0);
  phone.Wait(Pick(random, {0.0, 0.0, 0.1, 0.6}));
  phone.Up(1);
}

void TapThenBack(Phone& phone, Random& random) {
  phone.Tap(OnAButton(phone, random));
  phone.Back();
}

/// A fair move by a second finger, with something else happening before it lets go or just after.
void InterruptAMove(Phone& phone, Random& random) {
  const std::optional<BoardView> board = phone.Board();
  const std::optional<BoardMove> move = board ? ChooseMove(*board, random) : std::nullopt;
  if (!move) return;
  phone.Down(move->from, 1);
  phone.Move(move->to, 1);
  // Half the time the move is finished before the interruption, and otherwise it is still held.
  // The `Up` at the end is sent in both cases.
  if (OneIn(random, 2)) phone.Up(1);
  if (OneIn(random, 4)) {
    Disturb(phone, random);
  } else {
    phone.Tap(OnAButton(phone, random));
  }
  phone.Up(1);
}

// Leaves the finger down on return, so that later actions happen with it held. It may be the same
// finger that another fumble uses.
void RestAFinger(Phone& phone, Random& random) {
  const Vec2 spot = OneIn(random, 3) ? OnAButton(phone, random) : NearASlot(phone, random);
  phone.Down(spot, random.Range(0, kFingers));
}

// Sends no `Down` first: the finger may be one left resting by an earlier fumble, or one that
// isn't touching at all.
void SlideAFinger(Phone& phone, Random& random) {
  const int finger = random.Range(0, kFingers);
  phone.Move(NearASlot(phone, random), finger);
  if (OneIn(random, 2)) phone.Up(finger);
}

/// So that time runs out in the middle of whatever comes next.
void LetTheClockRunLow(Phone& phone, Random& random) {
  const std::optional<BoardView> board = phone.Board();
  if (!board || !board->secondsLeft || Clock::TimeScale() == 0) return;
  const float spared = random.Range(0.0F, 3.0F);
  // Counts down its own copy and doesn't read the board again, so the number of hitches is settled
  // at the start. With 10 seconds left, 2 spared and steps of 0.25, that makes 32. When less is
  // left than spared, there are none.
  for (float left = *board->secondsLeft; left > spared; left -= Clock::kMaxDelta) phone.Hitch(Clock::kMaxDelta);
}

void TypeSomething(Phone& phone, Random& random) {
  // Besides plain numbers there are a negative one, a fraction, one too large for 32 bits, markup,
  // and letters of several bytes.
  phone.Type(Pick(random, {"", "0", "-1", "7", "33", "101", "5000", "99999999999", "1.5", "<b>", "ünï 字"}));
}

void BreakAService(Phone& phone, Random& random) {
  const std::string name(Pick(random, ServiceBehaviour::kNames));
  // As "ok" is among the outcomes, this can also mend a service that an earlier call broke.
  const std::string outcome = Pick(random, {"ok", "fail", "silent"});
  phone.SetService(name, outcome, Pick(random, {0.0, 0.05, 1.0, 4.0, 6.0, 20.0}));
}

// In seconds, from 5 up to 400 days. A day is listed twice, so it comes up two times in seven.
double AWhile(Random& random) { return Pick(random, {5.0, 29 * kMinute, 3 * kHour, kDay, kDay, 9 * kDay, 400 * kDay}); }

// The weights add up to 44, so a plain tap on a button is 10 in 44 of all fumbles.
constexpr Act kFumbles[] = {
    {10, [](Phone& phone, Random& random) { phone.Tap(OnAButton(phone, random)); }},
    {3, [](Phone& phone, Random& random) { phone.Tap(Anywhere(phone, random)); }},
    {5, [](Phone& phone, Random& random) { DragBetween(phone, random, NearASlot); }},
    {2, [](Phone& phone, Random& random) { DragBetween(phone, random, Anywhere); }},
    {3, [](Phone& phone, Random&) { phone.Back(); }},
    {2, [](Phone& phone, Random&) { phone.LiftFingers(); }},
    {3, Hammer},
    {3, PressTwoButtons},
    {2, TapThenBack},
    {5, InterruptAMove},
    {2, RestAFinger},
    {3, SlideAFinger},
    {1, TypeSomething},
};

// The clock skips ahead three times as often as it goes back.
constexpr Act kDisturbances[] = {
    {5,
     [](Phone& phone, Random& random) {
       phone.Background(Pick(random, {0.1, 3.0, 40.0, kHour, 5 * kHour}));
     }},
    {3,
     [](Phone& phone, Random& random) {
       phone.Hitch(Pick(random, {0.1, 0.25, 2.0, 30.0}));
     }},
    {3, [](Phone& phone, Random& random) { phone.SkipClock(AWhile(random)); }},
    {1, [](Phone& phone, Random& random) { phone.SkipClock(-AWhile(random)); }},
    {3, [](Phone& phone, Random& random) { phone.SetNetwork(OneIn(random, 2)); }},
    {2,
     [](Phone& phone, Random& random) {
       phone.Wait(Pick(random, {3.0, 6.0, 12.0}));
     }},
    {1, [](Phone& phone, Random&) { phone.RestoreServices(); }},
    {1, [](Phone& phone, Random&) { phone.Draw(); }},
    {2, LetTheClockRunLow},
    {6, BreakAService},
};

}  // namespace

void Fumble(Phone& phone, Random& random) {
  PickByWeight(random, kFumbles).run(phone, random);
  // Two times in seven there is no wait, so the next action follows while this one may still be
  // unfolding.
  phone.Wait(Pick(random, {0.0, 0.0, 0.05, 0.15, 0.3, 0.6, 1.2}));
}

void Disturb(Phone& phone, Random& random) { PickByWeight(random, kDisturbances).run(phone, random); }

// Sets services before the restart, so that the new run begins with them: none half of the time,
// two or more a quarter of the time. The same service may be drawn again, with another outcome.
void Restart(Phone& phone, Random& random) {
  while (OneIn(random, 2)) BreakAService(phone, random);
  // Now and then the clock ran ahead in the last run and the network has put it right.
  phone.Restart(OneIn(random, 4) ? -AWhile(random) : AWhile(random));
}

}  // namespace shelfwise::monkey
