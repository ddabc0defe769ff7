/*
 * Stores each preference as a row of one table, in a file with a write-ahead log. Opening prepares
 * the statements that later writes use again and checks the file; damage found there moves the
 * file aside and opens a new one. A write puts all its changes in one transaction, so they are
 * stored together or not at all. Failures of SQLite pass through `Check`, which throws a
 * `SqliteError` whose code tells damage from other trouble.
 */
#include "host/storage/sqlite_preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/log.h"

namespace shelfwise {
namespace {

/// How long a write waits for some other program that is looking at the file.
constexpr int kBusyTimeoutMs = 100;

struct SqliteError : std::runtime_error {
  SqliteError(int code, const char* message) : std::runtime_error(message), code(code) {}
  /// The plain error is what a table of another shape gives.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  int code;
};

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length is asked for after the text, as SQLite may convert the value first. It also keeps
  // text that holds a zero byte whole.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      // Another program may have stored more than an `int` holds: 3000000000 reads as 2147483647.
      return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    default:
      return TextAt(row, column);
  }
}

int BindAt(sqlite3_stmt* statement, int place, int value) { return sqlite3_bind_int(statement, place, value); }
int BindAt(sqlite3_stmt* statement, int place, float value) { return sqlite3_bind_double(statement, place, value); }
int BindAt(sqlite3_stmt* statement, int place, const std::string& value) {
  // SQLite keeps the pointer without copying, so the string must live until the statement has run.
  // `WriteOne` runs it before it returns.
  return sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// Opening such a file would start a new store and delete the log, with every write that it still holds.
bool IsEmptyBesideALog(const std::filesystem::path& file) {
  std::error_code missing;
  // A missing file sets the error and counts as not empty, so a first start goes on to create it.
  if (std::filesystem::file_size(file, missing) != 0 || missing) return false;
  const auto logSize = std::filesystem::file_size(file.string() + "-wal", missing);
  return !missing && logSize > 0;
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path path) : file(std::move(path)) {
  try {
    if (IsEmptyBesideALog(file)) throw SqliteError(SQLITE_CORRUPT, "it is empty beside a write-ahead log");
    Open();
  } catch (const SqliteError& error) {
    if (!error.MeansDamage()) throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
    // Moves before closing, because closing the last connection can fold the log into the file and
    // delete it. When the file was never opened, `Close` finds nothing to do.
    const auto aside = MoveAside();
    Close();
    Log::Error("{} is damaged ({}). It was moved to {} and the game starts afresh.", file.string(), error.what(),
               aside.filename().string());
    Open();
  }
}

void SqlitePreferences::Open() {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // SQLite can hand out a connection even when opening fails. Owning it before the check lets
  // `Check` read its message and ensures that it is closed.
  database = {opened, sqlite3_close};
  Check(result);
  // Set before the first statement that may need a lock.
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);
  Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
  // `value` has no type, so numbers and text are stored as bound and `ValueAt` can tell them
  // apart. An existing table of another shape is left alone here and fails in the preparation of
  // `put`.
  Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  // Takes the write lock at once, so any wait for another program comes before the first change.
  begin = Prepare("BEGIN IMMEDIATE");
  commit = Prepare("COMMIT");
  put = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  remove = Prepare("DELETE FROM prefs WHERE key = ?1");

  // Stops at the first problem; a sound file answers with the single row "ok".
  const Statement check = Prepare("PRAGMA quick_check(1)");
  Check(sqlite3_step(check.get()));
  if (const std::string verdict = TextAt(check.get(), 0); verdict != "ok") {
    throw SqliteError(SQLITE_CORRUPT, "its pages do not fit together");
  }
}

// Statements go first, since SQLite refuses to close a connection that still has some.
void SqlitePreferences::Close() {
  for (Statement* statement : {&begin, &commit, &put, &remove}) statement->reset();
  database.reset();
}

std::filesystem::path SqlitePreferences::MoveAside() const {
  std::string aside = file.string() + ".damaged";
  // Never overwrites an earlier copy: after ".damaged" come ".damaged-2", ".damaged-3" and so on.
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
  std::filesystem::rename(file, aside);
  // The log is renamed to match, so that SQLite still finds it beside the moved file. Either
  // companion may be absent, which is no error.
  for (const char* companion : {"-wal", "-shm"}) {
    std::error_code ignored;
    std::filesystem::rename(file.string() + companion, aside + companion, ignored);
  }
  return aside;
}

PreferenceBackend::Values SqlitePreferences::ReadAll() {
  // A NULL would otherwise be read as empty text.
  const Statement rows = Prepare("SELECT key, value FROM prefs WHERE value IS NOT NULL");
  Values values;
  int result = 0;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
  // The loop also ends on an error, which must not pass for the end of the rows.
  Check(result);
  return values;
}

void SqlitePreferences::Write(const Changes& changes) {
  try {
    Run(begin.get());
    for (const auto& [key, value] : changes) WriteOne(key, value);
    Run(commit.get());
  } catch (const SqliteError&) {
    // Its result is ignored: if `begin` itself failed there is nothing to roll back, and the first
    // error is the one to report.
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// No value means that the key is deleted; deleting an absent key succeeds.
void SqlitePreferences::WriteOne(const std::string& key, const std::optional<PreferenceValue>& value) const {
  sqlite3_stmt* statement = value ? put.get() : remove.get();
  Check(BindAt(statement, 1, key));
  if (value) Check(std::visit([statement](const auto& held) { return BindAt(statement, 2, held); }, *value));
  Run(statement);
}

// The reset also readies the statement for its next use, even after a failed step.
void SqlitePreferences::Run(sqlite3_stmt* statement) const {
  sqlite3_step(statement);
  Check(sqlite3_reset(statement));  // Answers what the step did.
}

SqlitePreferences::Statement SqlitePreferences::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

void SqlitePreferences::Execute(const char* sql) const {
  Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

// The message belongs to the connection's latest call, so check each result before making another.
void SqlitePreferences::Check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
    throw SqliteError(result, sqlite3_errmsg(database.get()));
  }
}

}  // namespace shelfwise
