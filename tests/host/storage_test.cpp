#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include "host/storage/sqlite_preferences.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives no file can grow, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};

struct StorageTest : GameTest {
  std::filesystem::path File() const { return data.Path() / SqlitePreferences::kFileName; }
  bool IsStored(const std::string& key) const { return SqlitePreferences(File()).ReadAll().contains(key); }
};

TEST_F(StorageTest, ValuesKeepTheirTypesAcrossARestart) {
  LaunchBare();
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("float", 0.1F);
  Preferences::SetString("text'; --", "12");
  Preferences::SetInt("gone", 1);
  Preferences::Save();
  Preferences::DeleteKey("gone");

  LaunchBare();
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1F);
  EXPECT_EQ(Preferences::GetString("text'; --"), "12");
  EXPECT_EQ(Preferences::GetInt("text'; --", 5), 5);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StorageTest, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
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
    Preferences::Save();
  }
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
  EXPECT_FALSE(IsStored("coins"));
  Preferences::Save();
  EXPECT_TRUE(IsStored("coins"));
}

TEST_F(StorageTest, AFlushThatFailsHalfWayStoresNothing) {
  SqlitePreferences store(File());
  sqlite3* other = nullptr;
  sqlite3_open(File().c_str(), &other);
  sqlite3_exec(other,
               "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'no'); END",
               nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_THROW(store.Write({{"a", 1}, {"b", 2}}), std::runtime_error);
  EXPECT_THAT(store.ReadAll(), testing::IsEmpty());
}

TEST_F(StorageTest, ADataFolderServesOneGameAndMustBeWritable) {
  LaunchBare();
  EXPECT_THAT([&] { DataFolder second(data.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  EXPECT_THAT([&] { DataFolder inFile(File() / "x"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace shelfwise
