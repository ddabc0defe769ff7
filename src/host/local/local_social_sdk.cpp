/*
 * Finishes starting up in a main-thread task, where the flag is set before the optional `done`
 * runs.
 */
#include "host/local/local_social_sdk.h"

#include "engine/player.h"

namespace shelfwise {

void LocalSocialSdk::Initialize(std::function<void()> done) {
  Player::Current().MainThread()->Post([this, done = std::move(done)] {
    initialized = true;
    if (done) done();
  });
}

}  // namespace shelfwise
