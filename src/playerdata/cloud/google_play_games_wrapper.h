/// Signs in to the saved-games service and moves records to and from it, logging every outcome.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/clock.h"
#include "engine/signal.h"
#include "platform/saved_games.h"
#include "playerdata/cloud/saved_game_format.h"
#include "playerdata/save/json_save_data.h"

namespace shelfwise {

/// While the player is not signed in, a request does nothing and its completion is not called.
class GooglePlayGamesWrapper : public Owner {
 public:
  using Status = SavedGameRequestStatus;
  using StatusCallback = Callback<void(Status)>;

  /// The name under which the picker's choice is remembered.
  static constexpr auto DefaultFileName = "GooglePlaySaveData";

  /// With the status of the automatic attempt, even when a manual one follows.
  Signal<SignInStatus> OnInitialized;
  Signal<const std::string&, Status, SavedGameHandle> OnSavedGameOpened;
  Signal<Status, std::type_index, std::shared_ptr<JsonSaveData>> OnSaveDataLoaded;
  /// With the file's name, in place of the above, when its bytes arrived but are not the record asked for.
  Signal<const std::string&> OnSaveDataRefused;
  Signal<Status, SavedGameHandle> OnSavedGameWritten;
  static Signal<SelectUIStatus, SavedGameHandle>& OnSavedGameSelected();

  static GooglePlayGamesWrapper& Instance();

  /// Signs in automatically, and manually when that fails.
  void Initialize(Callback<void(SignInStatus)> done = nullptr);
  bool IsAuthenticated() const;

  void OpenSavedGame(const std::string& fileName, StatusCallback done = nullptr);
  /// Opens the file first when needed, and writes the record as it is by then.
  void Save(const std::string& fileName, std::shared_ptr<const JsonSaveData> record, StatusCallback done = nullptr);
  void CommitUpdate(const std::string& fileName, std::string bytes, Ticks playedTime, StatusCallback done = nullptr);

  /// The record is null after a failure and for an empty file. Bytes that are refused never reach the completion.
  template <class T>
  void Load(const std::string& fileName, Callback<void(Status, std::shared_ptr<T>)> done) {
    Load({.fileName = fileName,
          .type = typeid(T),
          .parse = ParseSavedGame<T>,
          .done = [done](Status status, const auto& record) { done(status, std::static_pointer_cast<T>(record)); }});
  }

  void DeleteGameData(const std::string& fileName);
  /// For testers: logs the picked game's stage progress and applies nothing.
  void ShowSelectUI();

 private:
  struct LoadRequest {
    std::string fileName;
    std::type_index type;
    std::function<std::shared_ptr<JsonSaveData>(std::string_view)> parse;
    std::function<void(Status, const std::shared_ptr<JsonSaveData>&)> done;
  };

  void SignInManually(Callback<void(SignInStatus)> done);
  void Write(const std::string& fileName, const JsonSaveData& record, StatusCallback done);
  void Load(const LoadRequest& request);
  void Read(const LoadRequest& request);
  void OnRead(const LoadRequest& request, Status status, const std::string& bytes);
  void FinishLoad(const LoadRequest& request, Status status, const std::shared_ptr<JsonSaveData>& record);
  void OnPicked(SelectUIStatus status, SavedGameHandle game);
  SavedGameHandle FindHandle(const std::string& fileName) const;

  /// The handle last opened, by file name.
  std::map<std::string, SavedGameHandle> savedGames;
  /// The last open or write: the played time of a write counts from here.
  LocalTime timeCheck;
};

}  // namespace shelfwise
