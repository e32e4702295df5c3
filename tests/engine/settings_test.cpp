#include "engine/platform/settings.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>

#include "engine/base/random.h"
#include "support/engine_test.h"
#include "support/no_space_left.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public EngineTest {
protected:
    SettingsTest() {
        NoSpaceLeft::prepare();
        settings().open(folder.path());
    }

    void relaunch() {
        restart();
        settings().open(folder.path());
    }

    TempFolder folder;
};

// No file of this process can grow while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(SettingsTest, CommittedValuesKeepTheirKindAcrossARelaunch) {
    const std::string text("7\0天", 5);
    settings().setInt("int", INT32_MIN);
    settings().setFloat("whole float", 2);
    settings().setFloat("float", 1.1f);
    settings().setString("text", text);
    settings().setString("empty", "");
    settings().setInt("deleted", 1);
    settings().commit();
    settings().deleteKey("deleted");
    settings().commit();
    settings().setInt("never committed", 1);
    relaunch();

    const SettingValues expected{
        {"int", INT32_MIN}, {"whole float", 2.0f}, {"float", 1.1f}, {"text", text}, {"empty", ""}};
    EXPECT_EQ(settings().values(), expected);
    EXPECT_EQ(settings().getInt("whole float", -1), -1);
    EXPECT_EQ(settings().getString("int", "other"), "other");

    settings().deleteAll();
    settings().commit();
    relaunch();
    EXPECT_TRUE(settings().values().empty());
}

// Whatever integer the save holds, whichever alternative of the value holds it.
std::optional<std::int64_t> integerOf(const SettingValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<std::int64_t> {
            if constexpr (std::is_integral_v<T>)
                return held;
            else
                return std::nullopt;
        },
        value);
}

// As another copy of the game, of this version or a later one, leaves it in the file.
void storeInteger(const std::filesystem::path& file, std::string_view key, std::int64_t value) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    const std::string sql = fmt::format("INSERT OR REPLACE INTO settings VALUES ('{}', {})", key, value);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

TEST_F(SettingsTest, IntegersKeepAll64BitsAcrossARelaunch) {
    constexpr std::int64_t kBeyond32Bits = 5'000'000'000;
    settings().setInt("small", 1);
    settings().commit();
    restart();
    for (const std::int64_t value : {kBeyond32Bits, -kBeyond32Bits, INT64_MAX, INT64_MIN}) {
        storeInteger(folder.path() / "save.db", "found", value);
        settings().open(folder.path());
        EXPECT_EQ(integerOf(settings().values().at("found")), value);
        EXPECT_EQ(settings().getInt64("found"), value);
        // Not a part of it, which would pass for a real count.
        EXPECT_EQ(settings().getInt("found", -1), -1);
        restart();
    }

    settings().open(folder.path());
    settings().setInt64("written", kBeyond32Bits);
    settings().commit();
    relaunch();
    EXPECT_EQ(settings().getInt64("written"), kBeyond32Bits);
    EXPECT_EQ(settings().getInt("small"), 1);
}

// Damage that SQLite finds: each is moved aside as it was found, the launch is told where, and a new save is begun.
TEST_F(SettingsTest, ADamagedSaveIsMovedAsideAndNeverOverwritten) {
    settings().setString("long", std::string(50'000, 'x'));
    settings().commit();
    restart();
    const std::string whole = folder.read("save.db");
    // As its header gives it.
    const std::size_t pageSize = static_cast<unsigned char>(whole[16]) << 8 | static_cast<unsigned char>(whole[17]);
    const auto overwritten = [&whole](std::size_t at, std::size_t count) {
        return std::string(whole).replace(at, count, count, '\xFF');
    };
    const std::string damaged[] = {
        "this is no database, just some text",    // not a database
        whole.substr(0, whole.size() / 2),        // malformed
        overwritten(100, 32),                     // malformed: the table of tables, on the first page
        overwritten(whole.size() - pageSize, 4),  // fails the quick check: a link in the long text's chain of pages
    };

    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(i);
        restart();
        folder.write("save.db", damaged[i]);
        const std::filesystem::path kept = folder.path() / fmt::format("save-damaged-{}.db", i + 1);
        testing::internal::CaptureStderr();
        settings().open(folder.path());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(kept.string()));
        EXPECT_EQ(settings().damagedSaveKeptAt(), kept);
        EXPECT_TRUE(settings().values().empty());
        settings().setInt("fresh", 1);
        EXPECT_TRUE(settings().commit());
        EXPECT_EQ(folder.read(kept.filename()), damaged[i]);
    }
    relaunch();
    EXPECT_EQ(settings().getInt("fresh"), 1);
    EXPECT_EQ(settings().damagedSaveKeptAt(), std::filesystem::path());
}

// Every file in the folder, with its size and a digest of what it holds.
std::map<std::string, std::string> contentsOf(const TempFolder& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        std::string& seen = found[entry.path().filename()];
        if (entry.is_directory()) {
            seen = "a folder";
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        seen = file ? fmt::format("{} bytes, {:x}", bytes.size(), std::hash<std::string>()(bytes))
                    : fmt::format("{} bytes, unreadable", entry.file_size());
    }
    return found;
}

// A sound save that can't be reached now says nothing against itself. The launch stops with the file and the reason,
// and the folder stays as it was, for a launch that can reach the save.
TEST_F(SettingsTest, ASaveThatCannotBeOpenedStopsTheLaunchAndIsLeftAsItIs) {
    namespace fs = std::filesystem;
    settings().setInt("gold", 7);
    settings().commit();
    restart();
    const fs::path save = folder.path() / "save.db";
    const fs::path log = folder.path() / "save.db-wal";
    const fs::path aside = folder.path() / "elsewhere.db";
    struct Obstacle {
        const char* what;
        std::function<void()> put;
        std::function<void()> clear;
        const char* reason;
    };
    std::vector<Obstacle> obstacles = {
        {"a folder in the log's place", [&] { fs::create_directory(log); }, [&] { fs::remove(log); }, "Is a directory"},
        {"a folder in the save's place",
         [&] {
             fs::rename(save, aside);
             fs::create_directory(save);
         },
         [&] {
             fs::remove(save);
             fs::rename(aside, save);
         },
         "Is a directory"},
    };
    // The superuser may read and write anything; the script beside the desktop's tests tries these as somebody else.
    if (geteuid() != 0) {
        const auto allow = [&save](fs::perms rights) { return [&save, rights] { fs::permissions(save, rights); }; };
        const fs::perms usual = fs::perms::owner_read | fs::perms::owner_write;
        obstacles.push_back({"no right to read it", allow(fs::perms::none), allow(usual), "Permission denied"});
        obstacles.push_back(
            {"no right to write it", allow(fs::perms::owner_read), allow(usual), "it may be read, but not written"});
    }

    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.what);
        obstacle.put();
        const auto before = contentsOf(folder);
        restart();
        testing::internal::CaptureStderr();
        try {
            settings().open(folder.path());
            ADD_FAILURE() << "the save was opened";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(save.string()));
            EXPECT_THAT(error.what(), HasSubstr(obstacle.reason));
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(contentsOf(folder), before);

        obstacle.clear();
        relaunch();
        EXPECT_EQ(settings().getInt("gold"), 7);
        EXPECT_EQ(settings().damagedSaveKeptAt(), fs::path());
        restart();
    }
}

TEST_F(SettingsTest, AFailedCommitIsReportedKeepsTheOldSaveAndIsTriedAgain) {
    settings().setInt("gold", 1);
    settings().commit();
    const auto commitOnAFullDisk = [](int gold) {
        settings().setInt("gold", gold);
        const FullDisk full;
        return settings().commit() || settings().commit();
    };

    EXPECT_FALSE(commitOnAFullDisk(2));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("could not be saved")));
    relaunch();
    EXPECT_EQ(settings().getInt("gold"), 1);

    EXPECT_FALSE(commitOnAFullDisk(3));
    takeErrors();
    EXPECT_TRUE(settings().commit());
    relaunch();
    EXPECT_EQ(settings().getInt("gold"), 3);
}

TEST_F(SettingsTest, WhileCommitsFailTheStoreSaysWhyAndTellsWhenThatBeginsAndEnds) {
    std::vector<bool> told;
    settings().onFailureChanged.add([&told] { told.push_back(settings().failure().has_value()); });
    EXPECT_FALSE(settings().failure());

    for (int gold = 1; gold <= 3; ++gold) {
        settings().setInt("gold", gold);
        const NoSpaceLeft full;
        EXPECT_FALSE(settings().commit());
    }
    takeErrors();
    ASSERT_TRUE(settings().failure());
    EXPECT_EQ(settings().failure()->kind, SaveTrouble::DiskFull);
    EXPECT_THAT(settings().failure()->message, HasSubstr("the disk is full"));
    EXPECT_THAT(told, ElementsAre(true));

    EXPECT_TRUE(settings().commit());
    EXPECT_FALSE(settings().failure());
    settings().setInt("gold", 4);
    EXPECT_TRUE(settings().commit());
    EXPECT_THAT(told, ElementsAre(true, false));
}

TEST_F(SettingsTest, ALaunchOnAFullDiskSaysThatTheDiskIsFull) {
    settings().setInt("gold", 1);
    settings().commit();
    const TempFolder empty;
    for (const TempFolder* save : std::initializer_list<const TempFolder*>{&folder, &empty}) {
        restart();
        const FullDisk full;
        try {
            settings().open(save->path());
            ADD_FAILURE() << "the store opened on a full disk";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("the disk is full"));
        }
    }
    restart();
    settings().open(folder.path());
    EXPECT_EQ(settings().getInt("gold"), 1);
}

TEST_F(SettingsTest, ASaveThatAnotherCopyHoldsIsLeftAlone) {
    settings().setInt("gold", 1);
    Settings second;
    EXPECT_THROW(second.open(folder.path()), SaveInUse);
    // The lock holds on the folder, which can't be deleted from beneath the game as a file in it can.
    std::filesystem::remove(folder.path() / "save.lock");
    EXPECT_THROW(second.open(folder.path()), SaveInUse);
    EXPECT_TRUE(settings().commit());
    relaunch();
    EXPECT_EQ(settings().getInt("gold"), 1);
}

std::uintmax_t logSize(const std::filesystem::path& folder) {
    std::error_code none;
    const std::uintmax_t size = std::filesystem::file_size(folder / "save.db-wal", none);
    return none ? 0 : size;
}

// A battle commits several times a second, each time a few pages: the log must not grow with them.
TEST_F(SettingsTest, TheLogStaysSmallHoweverManyCommits) {
    constexpr std::uintmax_t kLargestLog = 300 * 1024;
    for (int key = 0; key < 70; ++key) settings().setString(fmt::format("Model.field{}", key), std::string(300, 'x'));
    std::uintmax_t largest = 0;
    for (int hit = 0; hit < 2000; ++hit) {
        settings().setString(fmt::format("Model.field{}", hit % 7), fmt::format("{:x<1000}", hit));
        ASSERT_TRUE(settings().commit());
        largest = std::max(largest, logSize(folder.path()));
    }
    EXPECT_LE(largest, kLargestLog);
    EXPECT_GT(largest, 0u);  // it is the log that was measured
}

// Every commit spans many pages, and differs from every other in each of its keys.
SettingValues commitNumber(int number) {
    SettingValues values{{"number", number}};
    for (int key = 0; key < 8; ++key)
        values[fmt::format("key{}", key)] = fmt::format("{:x<{}}", number, 3000 + number % 999);
    return values;
}

// Writes the number of each finished commit to `report`.
[[noreturn]] void commitForEver(const std::filesystem::path& folder, int report) {
    Settings store;
    store.open(folder);
    for (int number = store.getInt("number") + 1;; ++number) {
        for (const auto& [key, value] : commitNumber(number)) {
            if (key != "number") store.setString(key, std::get<std::string>(value));
        }
        store.setInt("number", number);
        if (!store.commit() || write(report, &number, sizeof number) < 0) _exit(1);
    }
}

TEST(Settings, AProcessKilledWhileCommittingLeavesOneWholeCommit) {
    const TempFolder folder;
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) commitForEver(folder.path(), reports[1]);
        close(reports[1]);

        int confirmed = 0;
        const bool committing = read(reports[0], &confirmed, sizeof confirmed) > 0;
        usleep(random.range(0, 8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &confirmed, sizeof confirmed) > 0) continue;
        close(reports[0]);
        ASSERT_TRUE(committing);

        Settings store;
        store.open(folder.path());
        // What the killed copy left in the log was folded into the save at start-up.
        ASSERT_EQ(logSize(folder.path()), 0u) << "round " << round;
        const int number = store.getInt("number");
        ASSERT_TRUE(number == confirmed || number == confirmed + 1) << number << " after " << confirmed;
        ASSERT_TRUE(store.values() == commitNumber(number)) << "round " << round;
    }
}

}  // namespace
}  // namespace engine
