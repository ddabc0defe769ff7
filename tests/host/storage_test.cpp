/*
 * Exercises the preference store on real files: types across a restart, damaged files, a full disk
 * and batches. Values are set in memory and go to SQLite when saved, so the tests look in two
 * places: Preferences for what the game sees, and IsStored for what was committed. A batch holds
 * saves back until its outermost scope ends. Failures are brought about by junk files, a file size
 * limit or a trigger.
 */
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include "host/storage/sqlite_preferences.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::ThrowsMessage;

/// While it lives no file can grow, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    // Without this the signal would end the process; ignored, it lets the write fail with an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. The hard one stays, so the destructor may raise the soft limit
    // again without privileges.
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};

struct StorageTest : GameTest {
  std::filesystem::path File() const { return data.Path() / SqlitePreferences::kFileName; }
  // Opens the file through a connection of its own, so it sees committed values and not what
  // Preferences holds in memory.
  bool IsStored(const std::string& key) const { return SqlitePreferences(File()).ReadAll().contains(key); }
};

TEST_F(StorageTest, ValuesKeepTheirTypesAcrossARestart) {
  LaunchBare();
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("float", 0.1F);
  Preferences::SetString("text'; --", "12");
  Preferences::SetInt("gone", 1);
  Preferences::Save();
  // No Save follows, so the restart itself has to carry the delete to the store.
  Preferences::DeleteKey("gone");

  LaunchBare();
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1F);
  EXPECT_EQ(Preferences::GetString("text'; --"), "12");
  EXPECT_EQ(Preferences::GetInt("text'; --", 5), 5);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StorageTest, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
  // The second round damages the fresh store while the first file moved aside is still there,
  // hence the -2. The junk ends with that name, which tells the two files apart.
  for (const char* aside : {"prefs.sqlite.damaged", "prefs.sqlite.damaged-2"}) {
    const std::string junk = std::string(5000, 'x') + aside;
    data.Write("prefs.sqlite", junk);
    LaunchBare();
    EXPECT_EQ(Log::ErrorCount(), 1);
    Preferences::SetInt("fresh", 1);
    Quit();
    EXPECT_EQ(data.Read(aside), junk);
    EXPECT_TRUE(IsStored("fresh"));
  }
}

TEST_F(StorageTest, AnEmptyStoreBesideAWriteAheadLogIsMovedAsideWithIt) {
  std::string wal;
  {
    SqlitePreferences store(File());
    store.Write({{"USER_INVENTORY", std::string(R"({"itemsOwned":{"money":5000}})")}});
    wal = data.Read("prefs.sqlite-wal");  // Still holds the write, which reaches the main file only when it closes.
  }
  ASSERT_FALSE(wal.empty());
  // SQLite takes a file of no length for a new, empty database, so the log beside it is the sign
  // of lost data.
  data.Write("prefs.sqlite", "");
  data.Write("prefs.sqlite-wal", wal);

  LaunchBare();
  EXPECT_EQ(Log::ErrorCount(), 1);
  Quit();
  EXPECT_TRUE(data.Read("prefs.sqlite.damaged-wal") == wal);
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "prefs.sqlite.damaged"));
}

TEST_F(StorageTest, AFailedFlushIsLoggedAndMadeUpByTheNext) {
  LaunchBare();
  Preferences::SetInt("coins", 5);
  {
    const FullDisk fullDisk;
    Preferences::Save();
    // The second failure in a row adds no second line to the log.
    Preferences::Save();
  }
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
  EXPECT_FALSE(IsStored("coins"));
  Preferences::Save();
  EXPECT_TRUE(IsStored("coins"));
}

TEST_F(StorageTest, AFlushThatFailsHalfWayStoresNothing) {
  // The store comes first, because the trigger needs its prefs table.
  SqlitePreferences store(File());
  sqlite3* other = nullptr;
  sqlite3_open(File().c_str(), &other);
  sqlite3_exec(other,
               "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'no'); END",
               nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // RAISE(FAIL) does not undo earlier rows by itself, so Write has to roll back what it wrote
  // before b.
  EXPECT_THROW(store.Write({{"a", 1}, {"b", 2}}), std::runtime_error);
  EXPECT_THAT(store.ReadAll(), testing::IsEmpty());
}

/// What the cloud backup does after a save: it must see the whole change.
std::vector<std::size_t> commitsSeenAfter;
const std::vector<PreferenceBackend::Changes>* recorded = nullptr;
// Handed over as a plain function, it reaches the test through these two variables. Each test sets
// them first, and recorded points at commits that the test owns.
void NoteCommitsSoFar() { commitsSeenAfter.push_back(recorded->size()); }

TEST_F(StorageTest, SavesInABatchReachTheStoreInOneCommitWhenTheOutermostEnds) {
  LaunchBare();
  const auto commits = RecordCommits();
  recorded = commits.get();
  commitsSeenAfter.clear();
  {
    const PreferenceBatch outer;
    Preferences::SetInt("a", 1);
    Preferences::Save();
    PreferenceBatch::AfterCommit(&NoteCommitsSoFar);
    {
      const PreferenceBatch joined;
      Preferences::SetString("b", "2");
      Preferences::DeleteKey("a");
      Preferences::SetInt("a", 3);
      Preferences::Save();
      // Registered twice, the same function still runs once.
      PreferenceBatch::AfterCommit(&NoteCommitsSoFar);
    }
    EXPECT_TRUE(PreferenceBatch::IsOpen());
    EXPECT_THAT(*commits, IsEmpty());
    EXPECT_THAT(commitsSeenAfter, IsEmpty());
  }
  EXPECT_FALSE(PreferenceBatch::IsOpen());
  // The value 1 and the delete leave no trace: the one commit holds the final a = 3 beside b.
  ASSERT_THAT(*commits, ElementsAre(ElementsAre(Key("a"), Key("b"))));
  EXPECT_EQ(commits->front().at("a"), PreferenceValue(3));
  EXPECT_THAT(commitsSeenAfter, ElementsAre(1)) << "once, after the commit";

  PreferenceBatch::AfterCommit(&NoteCommitsSoFar);
  EXPECT_THAT(commitsSeenAfter, ElementsAre(1, 1)) << "at once outside a batch";
}

TEST_F(StorageTest, ABatchWhoseCommitFailsIsStoredWholeByTheNextSave) {
  LaunchBare();
  {
    // Declared before the batch, so destroyed after it: the batch commits while the disk is still
    // full.
    const FullDisk fullDisk;
    const PreferenceBatch batch;
    Preferences::SetInt("coins", 5);
    Preferences::SetInt("claimed", 1);
  }
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot save")));
  EXPECT_FALSE(IsStored("coins") || IsStored("claimed"));
  Preferences::Save();
  EXPECT_TRUE(IsStored("coins") && IsStored("claimed"));
}

TEST_F(StorageTest, AnExceptionThatLeavesAnyScopeOfABatchDropsAllOfIt) {
  struct Cut : std::runtime_error {
    Cut() : std::runtime_error("cut") {}
  };
  // Both ways lose the whole batch, even when the exception is caught before the outer scope ends.
  const std::pair<const char*, std::function<void()>> cuts[] = {
      {"through the outer scope", [] { throw Cut(); }},
      {"through a joined scope, caught inside the outer",
       [] {
         try {
           const PreferenceBatch joined;
           Preferences::SetInt("waiting", 9);
           throw Cut();
         } catch (const Cut&) {
         }
       }},
  };
  for (const auto& [where, cut] : cuts) {
    LaunchBare();
    Preferences::SetInt("kept", 1);
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    const auto commits = RecordCommits();
    Preferences::SetInt("waiting", 2);  // Not saved yet when the batch opens.
    recorded = commits.get();
    commitsSeenAfter.clear();
    log.errors.clear();
    try {
      const PreferenceBatch batch;
      Preferences::SetInt("kept", 2);
      Preferences::SetInt("new", 3);
      Preferences::DeleteKey("gone");
      PreferenceBatch::AfterCommit(&NoteCommitsSoFar);
      cut();
    } catch (const Cut&) {
    }
    EXPECT_THAT(*commits, IsEmpty()) << where;
    EXPECT_THAT(commitsSeenAfter, IsEmpty()) << where;
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cut short"))) << where;
    EXPECT_EQ(Preferences::GetInt("kept"), 1) << where;
    EXPECT_FALSE(Preferences::HasKey("new")) << where;
    EXPECT_EQ(Preferences::GetInt("gone"), 1) << where;
    // Back to the value from just before the batch, which was not stored yet and is still due, as
    // the next commit shows.
    EXPECT_EQ(Preferences::GetInt("waiting"), 2) << where;

    Preferences::Save();
    EXPECT_THAT(*commits, ElementsAre(ElementsAre(testing::Pair("waiting", PreferenceValue(2))))) << where;
    EXPECT_FALSE(PreferenceBatch::IsOpen()) << where;
    log.errors.clear();
  }
}

TEST_F(StorageTest, ADataFolderServesOneGameAndMustBeWritable) {
  LaunchBare();
  EXPECT_THAT([&] { DataFolder second(data.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  // The path goes through a regular file, so no folder can be made there.
  EXPECT_THAT([&] { DataFolder inFile(File() / "x"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace shelfwise
