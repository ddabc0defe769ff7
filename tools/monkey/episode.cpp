/*
 * Plays bursts of actions on a phone until enough game time has passed, with one mood drawn for
 * each burst. Between bursts it may call `GetOn` and then restart the game. One generator, seeded
 * once, is handed from step to step, so a draw that is added, dropped or moved changes what every
 * seed plays.
 */
#include "tools/monkey/episode.h"

#include <deque>

#include "tools/monkey/chance.h"
#include "tools/monkey/mischief.h"
#include "tools/monkey/sensible_player.h"
#include "tools/monkey/starting_point.h"

namespace shelfwise::monkey {
namespace {

/// Of each hundred actions; the rest are sensible.
struct Mood {
  int fumbles;
  int disturbances;
  int weight;
};
constexpr Mood kMoods[] = {
    {.fumbles = 3, .disturbances = 1, .weight = 3},
    {.fumbles = 25, .disturbances = 8, .weight = 3},
    {.fumbles = 75, .disturbances = 20, .weight = 2},
};

void PlayInOneMood(Phone& phone, Random& random) {
  const Mood& mood = PickByWeight(random, kMoods);
  for (int actions = random.Range(5, 120); actions > 0; --actions) {
    // With 25 fumbles and 8 disturbances, rolls 0 to 24 fumble, 25 to 32 disturb and 33 to 99 play
    // sensibly.
    const int roll = random.Range(0, 100);
    if (roll < mood.fumbles) {
      Fumble(phone, random);
    } else if (roll < mood.fumbles + mood.disturbances) {
      Disturb(phone, random);
    } else {
      if (OneIn(random, 4)) phone.LiftFingers();
      PlaySensibly(phone, random);
    }
  }
}

}  // namespace

Tally PlayEpisode(std::uint64_t seed, double gameSeconds, const std::filesystem::path& dataFolder) {
  Random random(seed);
  const StartingPoint start = PrepareStartingPoint(seed, dataFolder, random);
  Phone phone(start.options, start.frameSeconds);
  phone.Note(fmt::format("seed {}: {}", seed, start.description));

  // Looked at only between bursts, so an episode can run past its time.
  while (phone.Totals().gameSeconds < gameSeconds) {
    PlayInOneMood(phone, random);
    const bool restarts = OneIn(random, 5);
    // Never a restart alone: it would hide a dead end.
    if (restarts || OneIn(random, 2)) GetOn(phone, random, OneIn(random, 4));
    if (!restarts) continue;
    for (int fumbles = random.Range(0, 6); fumbles > 0; --fumbles) Fumble(phone, random);
    Restart(phone, random);
  }
  // The loop can end on a burst without `GetOn`, so the last one gets it here.
  GetOn(phone, random, true);
  phone.Quit();
  return phone.Totals();
}

std::string LastActions(const std::filesystem::path& dataFolder) {
  constexpr std::size_t kLinesShown = 40;
  std::ifstream journal(dataFolder / Phone::kJournalFile);
  std::string startingPoint;
  // Read apart from the rest, or a long journal would push it out of `last`. A journal that can't
  // be opened gives empty parts, not an exception.
  std::getline(journal, startingPoint);
  std::deque<std::string> last;
  for (std::string line; std::getline(journal, line);) {
    last.push_back(line);
    if (last.size() > kLinesShown) last.pop_front();
  }
  return fmt::format("{}\n...\n{}\n", startingPoint, fmt::join(last, "\n"));
}

}  // namespace shelfwise::monkey
