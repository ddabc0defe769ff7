/*
 * Signs the player in and opens, reads, writes and deletes saved games through the `SavedGames`
 * service, keeping opened handles by file name in `savedGames`. Saving and loading first open the
 * file when they have no usable handle, then carry on in the callback of that opening. Sign-in,
 * opening, writing and finished loads answer the caller's callback first and raise the matching
 * signal afterwards. Apart from signing in, a request made while the player is not authenticated
 * returns at once and its callback is not called.
 */
#include "playerdata/cloud/google_play_games_wrapper.h"

#include <algorithm>

#include "engine/service.h"
#include "playerdata/progress/user_stage_progress.h"
#include "toolkit/records/stored_time.h"

namespace shelfwise {
namespace {

constexpr int kMaxPickerEntries = 5;

const RunLocal<GooglePlayGamesWrapper> instance;
const RunLocal<Signal<SelectUIStatus, SavedGameHandle>> savedGameSelected;

// The record is null when the read failed or the saved game had no bytes.
void LogCompletedStages(SavedGameRequestStatus, const std::shared_ptr<UserStageProgressData>& progress) {
  if (!progress) return;
  for (const auto& [number, stage] : progress->stageSavesData) Log::Info("{}", stage.isCompleted);
}

}  // namespace

GooglePlayGamesWrapper& GooglePlayGamesWrapper::Instance() { return *instance; }

Signal<SelectUIStatus, SavedGameHandle>& GooglePlayGamesWrapper::OnSavedGameSelected() { return *savedGameSelected; }

// `done` hears one final result: the silent sign-in's success or, after its failure, whatever the
// manual sign-in answers.
void GooglePlayGamesWrapper::Initialize(Callback<void(SignInStatus)> done) {
  const auto onAnswer = [this, done](SignInStatus status) {
    if (status == SignInStatus::Success) {
      Log::Info("Sign in google play success");
      done(status);
    } else {
      Log::Info("Sign in google play manualy. Fail reason {}", StatusName(status));
      SignInManually(done);
    }
    // Listeners get the status of the silent attempt. After a failure this runs while the manual
    // sign-in is still waiting for its answer, which goes to `done` alone.
    OnInitialized.Raise(status);
  };
  Service<SavedGames>().Authenticate({this, onAnswer});
}

void GooglePlayGamesWrapper::SignInManually(Callback<void(SignInStatus)> done) {
  const auto onAnswer = [done](SignInStatus status) {
    if (status == SignInStatus::Success) {
      Log::Info("Try sign in google play success");
    } else {
      Log::Warning("Try sign in google play fail. Reason {}", StatusName(status));
    }
    done(status);
  };
  Service<SavedGames>().ManuallyAuthenticate({this, onAnswer});
}

bool GooglePlayGamesWrapper::IsAuthenticated() const {
  // A missing service counts as not authenticated, so the methods that check this first do not go
  // on to use a service that is not there.
  const auto* service = FindService<SavedGames>();
  return service && service->IsAuthenticated();
}

void GooglePlayGamesWrapper::OpenSavedGame(const std::string& fileName, StatusCallback done) {
  if (!IsAuthenticated()) return;
  const auto onOpened = [this, fileName, done](Status status, SavedGameHandle game) {
    if (status == Status::Success) {
      Log::Info("Open save game success");
      // The handle must be stored before `done` runs: the continuations of `Save` and `Load` look
      // it up again by file name.
      savedGames[fileName] = game;
    } else {
      Log::Error("Open save game fail. Reason {}", StatusName(status));
    }
    done(status);
    OnSavedGameOpened.Raise(fileName, status, game);
  };
  Service<SavedGames>().Open(fileName, {this, onOpened});
  // `Write` measures the played time from here, the moment of the request and not of its answer.
  // With a request at 10:00 and a write at 10:05, five minutes are added.
  timeCheck = Clock::Now();
}

void GooglePlayGamesWrapper::Save(const std::string& fileName, std::shared_ptr<const JsonSaveData> record,
                                  StatusCallback done) {
  if (!IsAuthenticated()) return;
  for (const auto& [name, game] : savedGames) Log::Info("{}:{}", name, game->isOpen ? "open" : "closed");

  const SavedGameHandle game = FindHandle(fileName);
  // A known handle is not enough, because writing closes the saved game; a closed one has to be
  // opened again before the next write.
  if (game && game->isOpen) {
    Write(fileName, *record, done);
    return;
  }
  if (!game) {
    Log::Info(
        "Failed to save, no metadata for '{}'. Make sure to open the saved file with this filename before saving.",
        fileName);
  }
  // Sharing the record keeps it alive until the opening is answered. It becomes JSON only in
  // `Write`, so changes made to it while waiting are saved too.
  const auto onOpened = [this, fileName, record, done](Status status) {
    if (status == Status::Success) {
      Write(fileName, *record, done);
    } else {
      done(status);
    }
  };
  OpenSavedGame(fileName, {this, onOpened});
}

// Needs an open handle stored under `fileName`. Moving `timeCheck` forward keeps the same stretch
// of time from being counted by two writes.
void GooglePlayGamesWrapper::Write(const std::string& fileName, const JsonSaveData& record, StatusCallback done) {
  const LocalTime now = Clock::Now();
  const Ticks playedTime = std::max(now - timeCheck, Ticks::zero());  // The clock may have been turned back.
  timeCheck = now;
  CommitUpdate(fileName, record.ToJson(), playedTime, std::move(done));
}

void GooglePlayGamesWrapper::CommitUpdate(const std::string& fileName, std::string bytes, Ticks playedTime,
                                          StatusCallback done) {
  const SavedGameUpdate update{.playedTime = std::chrono::floor<std::chrono::milliseconds>(playedTime),
                               .description = "Saved game at " + FormatStoredTime(Clock::Now())};
  const auto onWritten = [this, done](Status status, SavedGameHandle game) {
    if (status == Status::Success) {
      Log::Info("Save game to google play success");
    } else {
      Log::Error("Save game to google play fail. Reason {}", StatusName(status));
    }
    done(status);
    OnSavedGameWritten.Raise(status, game);
  };
  Service<SavedGames>().Commit(FindHandle(fileName), update, std::move(bytes), {this, onWritten});
}

void GooglePlayGamesWrapper::Load(const LoadRequest& request) {
  if (!IsAuthenticated()) return;
  // Unlike `Save`, this takes a known handle whether it is open or closed.
  if (FindHandle(request.fileName)) {
    Read(request);
    return;
  }
  const auto onOpened = [this, request](Status status) {
    if (status == Status::Success) {
      Read(request);
    } else {
      FinishLoad(request, status, nullptr);
    }
  };
  OpenSavedGame(request.fileName, {this, onOpened});
}

void GooglePlayGamesWrapper::Read(const LoadRequest& request) {
  const auto onRead = [this, request](Status status, const std::string& bytes) { OnRead(request, status, bytes); };
  Service<SavedGames>().Read(FindHandle(request.fileName), {this, onRead});
}

// There are three ways out. A failed read finishes with its status and a null record; an empty
// saved game finishes with `Success` and a null record; bytes that cannot be parsed raise
// `OnSaveDataRefused` alone, so `done` is not called and cannot mistake them for an empty saved
// game.
void GooglePlayGamesWrapper::OnRead(const LoadRequest& request, Status status, const std::string& bytes) {
  if (status != Status::Success) {
    Log::Error("Read data from google play fail. Reason {}", StatusName(status));
    FinishLoad(request, status, nullptr);
    return;
  }

  std::shared_ptr<JsonSaveData> record;
  try {
    if (!bytes.empty()) record = request.parse(bytes);
  } catch (const std::exception& error) {
    Log::Error("The saved game '{}' is unreadable: {}", request.fileName, error.what());
    OnSaveDataRefused.Raise(request.fileName);
    return;
  }
  // Finishing outside the `try` keeps an exception thrown by `done` or a listener from being taken
  // for unreadable bytes.
  Log::Info("Read data from google play success");
  FinishLoad(request, status, record);
}

void GooglePlayGamesWrapper::FinishLoad(const LoadRequest& request, Status status,
                                        const std::shared_ptr<JsonSaveData>& record) {
  request.done(status, record);
  OnSaveDataLoaded.Raise(status, request.type, record);
}

void GooglePlayGamesWrapper::DeleteGameData(const std::string& fileName) {
  if (!IsAuthenticated()) return;
  // This goes to the service directly instead of through `OpenSavedGame`, so the handle about to
  // be deleted is not stored and `OnSavedGameOpened` is not raised.
  const auto onOpened = [](Status status, SavedGameHandle game) {
    if (status == Status::Success) {
      Service<SavedGames>().Delete(game);
    } else {
      Log::Error("Delete saved game failed. Status: {}", StatusName(status));
    }
  };
  Service<SavedGames>().Open(fileName, {this, onOpened});
}

void GooglePlayGamesWrapper::ShowSelectUI() {
  if (!IsAuthenticated()) return;
  Service<SavedGames>().ShowPicker({.title = "Select saved game", .maxEntries = kMaxPickerEntries, .allowDelete = true},
                                   {this, &GooglePlayGamesWrapper::OnPicked});
}

// Closing the picker or an error in it is only logged; the selection signal is raised for a real
// choice alone.
void GooglePlayGamesWrapper::OnPicked(SelectUIStatus status, SavedGameHandle game) {
  if (status != SelectUIStatus::SavedGameSelected) {
    Log::Warning("Select saved game failed. Status: {}", StatusName(status));
    return;
  }
  // The choice is filed under the default name whatever its own file name is, so the load below
  // finds this handle and reads the chosen game.
  savedGames[DefaultFileName] = game;
  Load<UserStageProgressData>(DefaultFileName, {kNoOwner, LogCompletedStages});
  // The read is answered later, so listeners hear of the choice before its record has arrived.
  savedGameSelected->Raise(status, game);
}

// Looks up without inserting: `Save` dereferences each stored handle for its log, so a null entry
// must not get into the map.
SavedGameHandle GooglePlayGamesWrapper::FindHandle(const std::string& fileName) const {
  const auto known = savedGames.find(fileName);
  return known == savedGames.end() ? nullptr : known->second;
}

}  // namespace shelfwise
