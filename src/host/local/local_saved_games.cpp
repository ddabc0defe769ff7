/*
 * Runs each saved-game request in two steps: the service context answers after its delay, where
 * the files are touched, and the result is then posted to the main thread for the callback.
 * `Request` does the common checks before the work starts. Sign-in opens the way for all other
 * calls, and a handle must be open to be committed.
 */
#include "host/local/local_saved_games.h"

#include "engine/player.h"
#include "host/local/saved_game_picker.h"

namespace shelfwise {
namespace {

using Status = SavedGameRequestStatus;

/// Empty, which no saved game is called, for a missing handle.
std::string NameOf(const SavedGameHandle& game) { return game ? game->fileName : std::string(); }

SavedGameHandle HandleFor(Status status, const std::string& fileName, bool isOpen) {
  return status == Status::Success ? std::make_shared<SavedGameMetadata>(SavedGameMetadata{fileName, isOpen}) : nullptr;
}

}  // namespace

LocalSavedGames::LocalSavedGames(ServiceContext context)
    : context(context), folder(context.dataFolder / "cloud"), mainThread(Player::Current().MainThread()) {}

void LocalSavedGames::SignIn(SignInStatus failure, SignInCallback done) {
  context.AnswerOnline("cloudSignIn", [this, failure, done](bool ok) {
    // `authenticated` is read without a lock by the callers, so it is set on the main thread and
    // not in the service's answer.
    mainThread->Post([this, failure, done, ok] {
      if (ok) authenticated = true;
      done(ok ? SignInStatus::Success : failure);
    });
  });
}

void LocalSavedGames::Request(std::string_view service, const std::string& fileName, std::function<void(Status)> work) {
  Status status = Status::Success;
  if (!SavedGameFolder::IsValidName(fileName)) status = Status::BadInputError;
  // Checked last so that it wins: a bad name without sign-in gives AuthenticationError. A failed
  // answer later replaces either status with InternalError.
  if (!authenticated) status = Status::AuthenticationError;
  context.AnswerOnline(service,
                       [status, work = std::move(work)](bool ok) { work(ok ? status : Status::InternalError); });
}

void LocalSavedGames::Open(const std::string& fileName, HandleCallback done) {
  Request("cloudRead", fileName, [this, fileName, done](Status status) {
    mainThread->Post([=] { done(status, HandleFor(status, fileName, /*isOpen=*/true)); });
  });
}

void LocalSavedGames::Read(const SavedGameHandle& game, BytesCallback done) {
  const std::string fileName = NameOf(game);
  Request("cloudRead", fileName, [this, fileName, done](Status status) {
    // A refused request gets an empty string here, not an empty optional, so the check below keeps
    // its status and turns only a failed read into InternalError.
    auto bytes = status == Status::Success ? folder.Read(fileName) : std::string();
    if (!bytes) status = Status::InternalError;
    mainThread->Post([done, status, bytes = std::move(bytes).value_or("")] { done(status, bytes); });
  });
}

void LocalSavedGames::Commit(const SavedGameHandle& game, SavedGameUpdate, std::string bytes, HandleCallback done) {
  // The handle closes at the call, even if the bytes are too many or the write fails later. A
  // second commit with it gets BadInputError until the game is opened again.
  const bool acceptable = game && std::exchange(game->isOpen, false) && bytes.size() <= kMaxBytes;
  const std::string fileName = NameOf(game);
  Request("cloudWrite", fileName, [this, acceptable, fileName, bytes = std::move(bytes), done](Status status) {
    if (status == Status::Success && !acceptable) status = Status::BadInputError;
    if (status == Status::Success && !folder.Write(fileName, bytes)) status = Status::InternalError;
    mainThread->Post([=] { done(status, HandleFor(status, fileName, /*isOpen=*/false)); });
  });
}

void LocalSavedGames::Delete(const SavedGameHandle& game) {
  if (game) game->isOpen = false;
  const std::string fileName = NameOf(game);
  // A null handle gives an empty name, which `Request` refuses, so nothing is deleted.
  Request("cloudWrite", fileName, [this, fileName](Status status) {
    if (status == Status::Success) folder.Delete(fileName);
  });
}

void LocalSavedGames::ShowPicker(SavedGamePickerOptions options, PickerCallback done) {
  if (!authenticated) {
    // Posted, not called, so that `done` does not run inside the caller's own call.
    mainThread->Post([done] { done(SelectUIStatus::AuthenticationError, nullptr); });
    return;
  }
  context.AnswerOnline("cloudRead", [this, options, done](bool ok) {
    mainThread->Post([this, options, done, ok] {
      if (ok) {
        ShowSavedGamePicker(folder, options, done);
      } else {
        done(SelectUIStatus::InternalError, nullptr);
      }
    });
  });
}

}  // namespace shelfwise
