/// The cloud service that keeps a signed-in player's saved games, each a named run of bytes.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/callback.h"

namespace shelfwise {

enum class SignInStatus { Success, InternalError, Canceled };
enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
enum class SelectUIStatus { SavedGameSelected, UserClosedUI, InternalError, AuthenticationError };

/// The enumerator's own name, for logs and analytics.
std::string_view StatusName(SignInStatus status);
std::string_view StatusName(SavedGameRequestStatus status);
std::string_view StatusName(SelectUIStatus status);

struct SavedGameMetadata {
  std::string fileName;
  /// Only an open saved game can be written, and writing closes it.
  bool isOpen = false;
};
/// Null where a request failed.
using SavedGameHandle = std::shared_ptr<SavedGameMetadata>;

struct SavedGameUpdate {
  std::chrono::milliseconds playedTime{};
  std::string description;
};

struct SavedGamePickerOptions {
  std::string title;
  int maxEntries = 0;
  bool allowDelete = false;
};

/// Called on the main thread. No call waits for the service: the answer comes later, on the main thread, or never.
class SavedGames {
 public:
  using SignInCallback = Callback<void(SignInStatus)>;
  using HandleCallback = Callback<void(SavedGameRequestStatus, SavedGameHandle)>;
  using BytesCallback = Callback<void(SavedGameRequestStatus, const std::string&)>;
  using PickerCallback = Callback<void(SelectUIStatus, SavedGameHandle)>;

  /// The most that one saved game may hold.
  static constexpr std::size_t kMaxBytes = 3 << 20;

  virtual ~SavedGames() = default;

  virtual bool IsAuthenticated() const = 0;
  /// Signs in without asking the player.
  virtual void Authenticate(SignInCallback done) = 0;
  virtual void ManuallyAuthenticate(SignInCallback done) = 0;

  /// From the cache or the network; of copies in conflict, the one played longest. One never written has no bytes.
  virtual void Open(const std::string& fileName, HandleCallback done) = 0;
  virtual void Read(const SavedGameHandle& game, BytesCallback done) = 0;
  virtual void Commit(const SavedGameHandle& game, SavedGameUpdate update, std::string bytes, HandleCallback done) = 0;
  virtual void Delete(const SavedGameHandle& game) = 0;
  /// Lets the player choose among the saved games that exist.
  virtual void ShowPicker(SavedGamePickerOptions options, PickerCallback done) = 0;
};

}  // namespace shelfwise
