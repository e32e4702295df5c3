// The game killed at random moments while the bot plays and claims. After each kill the save starts, and holds the
// last commit that the game made before it died: no reward that was stored is lost. BRAMBLEGATE_KILLS sets how many
// kills (a few by default).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include "data/db.h"
#include "desktop/game_host.h"
#include "engine/platform/settings.h"
#include "playtest/bot.h"
#include "playtest/player.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "ui/meta/loading/login_manager.h"

namespace game {
namespace {

// The whole store, as one text.
std::string snapshot(const engine::Settings& store = settings()) {
    std::string text;
    for (const auto& [key, value] : store.values()) {
        text += key + '=';
        std::visit([&text](const auto& held) { text += fmt::to_string(held); }, value);
        text += '\n';
    }
    return text;
}

bool writeAll(int pipe, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(pipe, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Sends what is on disk whenever that has changed. Between frames, with nothing uncommitted, the store is what the
// last commit wrote.
struct Reporter {
    void operator()() {
        if (settings().hasUncommittedChanges()) return;
        std::string now = snapshot();
        if (now == last) return;
        last = std::move(now);
        const std::uint64_t size = last.size();
        if (!writeAll(pipe, {reinterpret_cast<const char*>(&size), sizeof size}) || !writeAll(pipe, last)) _exit(2);
    }
    int pipe = -1;
    std::string last;
};

const engine::DateTime kDate(2026, 3, 10);

[[noreturn]] void playUntilKilled(const std::filesystem::path& save, int seed, int pipe) {
    try {
        GameHost host({.saveFolder = save, .seed = seed, .date = kDate.addSeconds(3600.0 * seed)});
        Reporter reporter{.pipe = pipe};
        playtest::Player::afterEachFrame = std::ref(reporter);
        for (;;) playtest::Bot(playtest::Player(host.engine())).playBattles(1);
    } catch (const std::exception& error) {
        fmt::print(stderr, "the game stopped before it was killed: {}\n", error.what());
    }
    _exit(3);
}

// Starts the game on the save: the exit code is 0 when it plays on without an error.
[[noreturn]] void checkRelaunch(const std::filesystem::path& save, int seed) {
    int code = 0;
    try {
        ErrorWatch errors;
        GameHost host({.saveFolder = save, .seed = seed, .date = kDate.addSeconds(3600.0 * seed + 60)});
        errors.listen();
        playtest::Player player(host.engine());
        if (!player.waitFor([] { return DB::exists() && loginManager::Instance().isLogin(); })) {
            fmt::print(stderr, "the save doesn't start\n");
            code = 5;
        }
        playtest::Bot(player).playFor(60);
        for (const std::string& error : errors.take()) {
            fmt::print(stderr, "logged: {}\n", error);
            code = 6;
        }
        host.skipQuitNotice();
    } catch (const std::exception& error) {
        fmt::print(stderr, "the relaunch failed: {}\n", error.what());
        code = 7;
    }
    _exit(code);
}

int kills() {
    const char* value = std::getenv("BRAMBLEGATE_KILLS");
    return value ? std::atoi(value) : 3;
}

bool readAll(int pipe, void* into, std::size_t size) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = read(pipe, bytes, size);
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

TEST(Kill, AKilledGameLosesNoCommitAndStartsAgain) {
    const TempFolder save;
    std::mt19937 random(7);
    std::set<std::string> earlier;
    std::string last;
    int aheadOfReport = 0;
    for (int round = 1; round <= kills(); ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            close(reports[0]);
            playUntilKilled(save.path(), round, reports[1]);
        }
        close(reports[1]);

        // The first report comes once the game has loaded its save; the kill falls anywhere after that. The reports
        // are read as they come, so that the game never waits on them.
        std::vector<std::string> received;
        const auto readReport = [&reports, &received] {
            std::uint64_t size = 0;
            std::string report;
            if (!readAll(reports[0], &size, sizeof size) ||
                !readAll(reports[0], report.assign(size, '\0').data(), size))
                return false;
            received.push_back(std::move(report));
            return true;
        };
        const bool started = readReport();
        std::thread reader([&readReport] {
            while (readReport()) continue;
        });
        usleep(std::uniform_int_distribution<useconds_t>(0, 1'500'000)(random));
        kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        reader.join();
        close(reports[0]);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself, with " << WEXITSTATUS(status);
        for (std::string& report : received) {
            if (!last.empty()) earlier.insert(last);
            last = std::move(report);
        }

        // A commit that the game made after its last report may be on disk; an older one may not.
        std::string onDisk;
        {
            engine::Settings store;
            store.open(save.path());
            onDisk = snapshot(store);
        }
        ASSERT_FALSE(earlier.contains(onDisk) && onDisk != last) << "the save went back to an older commit";
        if (onDisk != last) {
            ++aheadOfReport;
            last = onDisk;
        }

        const pid_t check = fork();
        ASSERT_GE(check, 0);
        if (check == 0) checkRelaunch(save.path(), round);
        waitpid(check, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the relaunch after the kill failed";
        earlier.insert(last);
        last.clear();
    }
    fmt::print("{} kills, {} of them after a commit that was not yet reported\n", kills(), aheadOfReport);
}

}  // namespace
}  // namespace game
