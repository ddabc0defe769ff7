/// The saved-games service over the data folder's cloud/.
#pragma once

#include <memory>

#include "host/local/saved_game_folder.h"
#include "host/local/service_context.h"
#include "platform/saved_games.h"

namespace shelfwise {

class WorkQueue;

/// Files are read and written on the service's thread. "cloudRead" governs opening and reading, "cloudWrite"
/// committing and deleting. One folder has no conflicts to resolve, so played time and description are not kept.
class LocalSavedGames final : public SavedGames {
 public:
  explicit LocalSavedGames(ServiceContext context);

  bool IsAuthenticated() const override { return authenticated; }
  void Authenticate(SignInCallback done) override { SignIn(SignInStatus::InternalError, std::move(done)); }
  void ManuallyAuthenticate(SignInCallback done) override { SignIn(SignInStatus::Canceled, std::move(done)); }

  void Open(const std::string& fileName, HandleCallback done) override;
  void Read(const SavedGameHandle& game, BytesCallback done) override;
  void Commit(const SavedGameHandle& game, SavedGameUpdate update, std::string bytes, HandleCallback done) override;
  void Delete(const SavedGameHandle& game) override;
  void ShowPicker(SavedGamePickerOptions options, PickerCallback done) override;

 private:
  void SignIn(SignInStatus failure, SignInCallback done);
  /// Runs `work` on the service's thread with how the request stands: refused, failed or free to go ahead.
  void Request(std::string_view service, const std::string& fileName, std::function<void(SavedGameRequestStatus)> work);

  const ServiceContext context;
  const SavedGameFolder folder;
  const std::shared_ptr<WorkQueue> mainThread;
  /// Main thread only.
  bool authenticated = false;
};

}  // namespace shelfwise
