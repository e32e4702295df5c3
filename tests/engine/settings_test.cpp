#include "engine/platform/settings.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>

#include "engine/base/random.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public EngineTest {
protected:
    SettingsTest() { settings().open(folder.path()); }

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

TEST_F(SettingsTest, ADamagedSaveIsMovedAsideAndNeverOverwritten) {
    settings().setString("long", std::string(50'000, 'x'));
    settings().commit();
    restart();
    const std::string whole = folder.read("save.db");
    const std::string damaged[] = {"this is no database, just some text", whole.substr(0, whole.size() / 2)};

    for (int i = 0; i < 2; ++i) {
        restart();
        folder.write("save.db", damaged[i]);
        testing::internal::CaptureStderr();
        settings().open(folder.path());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(fmt::format("save-damaged-{}.db", i + 1)));
        EXPECT_TRUE(settings().values().empty());
        settings().setInt("fresh", 1);
        EXPECT_TRUE(settings().commit());
    }
    EXPECT_EQ(folder.read("save-damaged-1.db"), damaged[0]);
    EXPECT_EQ(folder.read("save-damaged-2.db"), damaged[1]);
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

TEST_F(SettingsTest, ASaveThatAnotherCopyHoldsIsLeftAlone) {
    settings().setInt("gold", 1);
    Settings second;
    EXPECT_THROW(second.open(folder.path()), SaveInUse);
    EXPECT_TRUE(settings().commit());
    relaunch();
    EXPECT_EQ(settings().getInt("gold"), 1);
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
        const int number = store.getInt("number");
        ASSERT_TRUE(number == confirmed || number == confirmed + 1) << number << " after " << confirmed;
        ASSERT_TRUE(store.values() == commitNumber(number)) << "round " << round;
    }
}

}  // namespace
}  // namespace engine
