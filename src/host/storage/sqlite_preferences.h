/// The preference store as an SQLite file.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace shelfwise {

class SqlitePreferences final : public PreferenceBackend {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  /// A damaged file is moved aside and the store starts empty, with a logged error. Raises one clear line when no
  /// store can be opened.
  explicit SqlitePreferences(std::filesystem::path file);

  Values ReadAll() override;
  void Write(const Changes& changes) override;

  /// Runs between two keys of one write, where only the transaction keeps a kill from storing part of it. For the
  /// test of kills, which holds writes open there.
  std::function<void()> betweenKeys;

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void Open();
  void Close();
  std::filesystem::path MoveAside() const;
  Statement Prepare(const char* sql) const;
  void Execute(const char* sql) const;
  void Run(sqlite3_stmt* statement) const;
  void WriteOne(const std::string& key, const std::optional<PreferenceValue>& value) const;
  void Check(int result) const;

  std::filesystem::path file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database{nullptr, nullptr};
  Statement begin{nullptr, nullptr};
  Statement commit{nullptr, nullptr};
  Statement put{nullptr, nullptr};
  Statement remove{nullptr, nullptr};
};

}  // namespace shelfwise
