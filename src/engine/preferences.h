/// The preference store: numbers and texts by key that outlive the run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace shelfwise {

using PreferenceValue = std::variant<int, float, std::string>;

/// Where the host keeps the values. Without one they last only for the run.
class PreferenceBackend {
 public:
  /// The new value of each changed key; none deletes it.
  using Changes = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;
  using Values = std::map<std::string, PreferenceValue, std::less<>>;

  virtual ~PreferenceBackend() = default;
  virtual Values ReadAll() = 0;
  /// Stores all the changes, or stores none and raises a `std::exception`.
  virtual void Write(const Changes& changes) = 0;
};

/// A getter answers its default for a key that is absent or holds another type (a float reads an integer too). Changes
/// are stored by `Save`, and when the app is paused or quits.
class Preferences {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  /// Whatever the key holds, or null.
  static const PreferenceValue* Find(std::string_view key);
  static bool HasKey(std::string_view key) { return Find(key) != nullptr; }

  static void Set(std::string_view key, PreferenceValue value);
  static void SetInt(std::string_view key, int value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Stores every change or none. A failure is logged, and the changes wait for the next call. Inside a
  /// `PreferenceBatch` it stores nothing: the batch's end does.
  static void Save();
};

/// Makes one change of several saves, such as a reward and the mark that it was paid: while one lives, `Save` writes
/// nothing, and the end of the outermost one stores all that changed in one commit. A batch opened inside another joins
/// it. Killed at any moment, the store keeps all of it or none.
///
/// A commit that fails is logged, and the whole batch waits for the next `Save`. An exception that leaves any of the
/// joined scopes drops the batch: the store's values go back to what they were when it opened, nothing of it is stored,
/// and the error is logged. The records in memory keep what the code had changed by then.
///
/// Keep one to a block of plain calls: across a `co_await` it would hold back every save of the run.
class PreferenceBatch {
 public:
  PreferenceBatch();
  ~PreferenceBatch();
  PreferenceBatch(const PreferenceBatch&) = delete;
  PreferenceBatch& operator=(const PreferenceBatch&) = delete;

  static bool IsOpen();
  /// Runs `action` once the outermost batch has ended, or at once when none is open; asked for twice in one batch, it
  /// runs once. For work that must see the whole change, such as the cloud backup. A dropped batch drops it.
  static void AfterCommit(void (*action)());

 private:
  int exceptionsBefore;
};

}  // namespace shelfwise
