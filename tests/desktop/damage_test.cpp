// Damaged input, made by seeded mutation: the game's tables and templates, the saved values, the server's answers and
// the shell's messages. Whatever the damage, the game neither crashes nor hangs, and when it goes wrong it says where.
// BRAMBLEGATE_DAMAGE_CASES sets the cases of each kind (a few by default), BRAMBLEGATE_DAMAGE_SEED the first seed.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>

#include "desktop/game_host.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_store.h"
#include "engine/platform/bridge.h"
#include "engine/platform/settings.h"
#include "playtest/bot.h"
#include "playtest/player.h"
#include "services/aw_sdk.h"
#include "services/iap_message.h"
#include "services/web_tools.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Random = std::mt19937;

// An unset name gives the fallback. Text that isn't a number reads as 0, and with 0 cases the
// loops below run no seed.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// Draws a number from 0 to bound - 1, and 0 for an empty range, where the remainder would divide
// by zero. The standard fixes the sequence of mt19937, while its distributions may differ between
// libraries, so a plain remainder keeps the picks of a seed the same.
std::size_t below(Random& random, std::size_t bound) {
    return bound == 0 ? 0 : random() % bound;
}

// A few edits of the kinds that a bad disk, a bad download or a careless hand make.
std::string mutate(std::string text, Random& random) {
    // The lone zero byte needs the count form, because a literal holding just that byte would be
    // read as an empty string.
    static const std::string kTroublemakers[] = {
        ",",       "\n", "\"", "<",  ">",  "/>",           "&",
        "-1",      "0",  "{",  "}",  "[",  "nan",          "99999999999",
        "_",       "|",  "=",  "\\", "\r", "\xEF\xBB\xBF", std::string(1, '\0'),
        "\xFF\xFE"};
    // Makes one to four edits, each on what the last one left. The text may come out unchanged, as
    // when case 0 draws the very end or case 4 doesn't cut, so callers can't count on damage.
    for (int edits = 1 + static_cast<int>(below(random, 4)); edits > 0; --edits) {
        const std::size_t at = below(random, text.size() + 1);
        switch (below(random, 7)) {
            case 0:
                if (at < text.size()) text[at] = static_cast<char>(random());
                break;
            case 1: text.erase(at, 1 + below(random, 40)); break;
            case 2: text.insert(at, kTroublemakers[below(random, std::size(kTroublemakers))]); break;
            // Repeats a piece in place: two characters from position 1 turn abcd into abcbcd.
            case 3: text.insert(at, text.substr(at, 1 + below(random, 40))); break;
            case 4:
                if (below(random, 4) == 0) text.resize(at);
                break;
            case 5: {
                // A number becomes another.
                const std::size_t digit = text.find_first_of("0123456789", at);
                if (digit == std::string::npos) break;
                const std::size_t end = text.find_first_not_of("0123456789", digit);
                const std::string numbers[] = {"-1", "0", "2147483648", "-99999", std::to_string(random())};
                text.replace(digit, end == std::string::npos ? std::string::npos : end - digit,
                             numbers[below(random, std::size(numbers))]);
                break;
            }
            default: text.clear();
        }
    }
    return text;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Plays damaged cases from one save that is made once for the suite. Each case runs on its own
// copy, so none sees what an earlier one did. Tables and templates are damaged one file at a time
// in a folder laid over the shipped content; saved values, server answers and shell messages are
// damaged on their way in. In all of them play() judges the outcome.
class Damage : public testing::Test {
protected:
    // A save at home after the first battle, and a folder of damaged content that lies over the shipped one.
    static void SetUpTestSuite() {
        suite_ = std::make_unique<Shared>();
        GameHost host({.saveFolder = suite_->save.path(), .seed = 1, .date = kDate});
        // Kept for later, since the tests list and read the shipped files when no game is running.
        suite_->shipped = assets().store().runtimePath();
        playtest::Bot(playtest::Player(host.engine())).playBattles(1);
    }
    static void TearDownTestSuite() { suite_.reset(); }

    // Plays a while from the launch: the game either goes on, or has logged an error that names one of `culprits`.
    void play(int seed, const std::vector<std::string>& culprits, const std::string& server = {},
              const std::function<void(playtest::Player&)>& meanwhile = {}, const fs::path& from = save()) {
        const std::string& culprit = culprits.front();
        // The trace names the seed; with it as the first seed and one case, the same damage is
        // made again.
        SCOPED_TRACE(fmt::format("seed {}, damaged: {}", seed, culprit));
        const TempFolder folder;
        fs::copy(from, folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::vector<std::string> errors;
        std::string stuck;
        // Outlives the game, since closing it may say something too.
        ErrorWatch watch;
        {
            // No scene is opened at first: the damaged folder must lie over the shipped one before
            // initScene is opened.
            GameHost host(
                {.saveFolder = folder.path(), .seed = seed, .date = kDate, .server = server, .firstScene = ""});
            watch.listen();
            assets().store().addFolder(suite_->damaged.path());
            host.openScene("initScene");
            playtest::Player player(host.engine());
            try {
                player.wait(8);
                if (meanwhile) meanwhile(player);
                playtest::Bot(player).playFor(90);
            } catch (const std::exception& error) {
                // A player or bot that gives up is no failure by itself: the case passes if a
                // logged error names a culprit, and fails if none does. What the host throws while
                // it starts isn't caught here and fails the test.
                stuck = error.what();
            }
        }
        errors = watch.take();
        fmt::print("seed {} {}: {} errors{}{}\n", seed, culprit, errors.size(),
                   errors.empty() ? "" : ", first: ", errors.empty() ? "" : errors.front().substr(0, 160));
        // One damaged thing is reported, not again at each use of it.
        std::set<std::string> said;
        for (const std::string& error : errors) EXPECT_TRUE(said.insert(error).second) << "said again: " << error;
        // Damage may do no harm, so a run that logs nothing and isn't stuck passes.
        if (errors.empty() && stuck.empty()) return;
        const bool named = std::ranges::any_of(errors, [&](const std::string& error) {
            return std::ranges::any_of(culprits,
                                       [&](const std::string& name) { return error.find(name) != error.npos; });
        });
        EXPECT_TRUE(named) << "no error names " << culprit << (stuck.empty() ? "" : "; the game got stuck: " + stuck)
                           << "\n  " << fmt::format("{}", fmt::join(errors, "\n  "));
    }

    static int cases() { return fromEnvironment("BRAMBLEGATE_DAMAGE_CASES", 2); }
    static int firstSeed() { return fromEnvironment("BRAMBLEGATE_DAMAGE_SEED", 1); }
    static const fs::path& content() { return suite_->shipped; }
    static const fs::path& save() { return suite_->save.path(); }

    // Damages one file of the content for one case.
    void damageFile(const std::string& address, Random& random, int seed,
                    const std::function<std::string(const std::string&)>& name) {
        const fs::path path = suite_->damaged.path() / address;
        fs::create_directories(path.parent_path());
        // The shipped file is only read; its damaged copy gets the same relative address, which is
        // how it takes the original's place.
        writeFile(path, mutate(readFile(content() / address), random));
        play(seed, {name(address)});
        // Otherwise the next case would run with this file damaged too, and an error could name
        // the wrong one.
        fs::remove(path);
    }

    static inline const engine::DateTime kDate{2026, 3, 10};

private:
    struct Shared {
        fs::path shipped;
        TempFolder damaged;
        TempFolder save;
    };
    static inline std::unique_ptr<Shared> suite_;
};

std::vector<std::string> filesUnder(const fs::path& root, const fs::path& folder, std::string_view extension) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.path().extension() == extension) found.push_back(entry.path().lexically_relative(root).string());
    }
    // The order of a directory walk is unspecified; sorting lets the same seed pick the same file.
    std::ranges::sort(found);
    return found;
}

TEST_F(Damage, Tables) {
    const std::vector<std::string> tables = filesUnder(content(), "Csv", ".csv");
    for (int seed = firstSeed(); seed < firstSeed() + cases(); ++seed) {
        Random random(seed);
        // Errors are searched for the bare name of the table: Csv/TaskConfig.csv is looked for as
        // TaskConfig.
        damageFile(tables[below(random, tables.size())], random, seed,
                   [](const std::string& address) { return fs::path(address).stem().string(); });
    }
}

// The screens of the scenes, which every launch opens, and every other template now and then.
TEST_F(Damage, Templates) {
    std::vector<std::string> opened;
    for (const std::string& list : filesUnder(content(), "SceneLoadUI", ".asset")) {
        const std::string text = readFile(content() / list);
        // The backslash keeps the pattern whole: a closing parenthesis followed directly by a
        // quote would end the raw string.
        const std::regex panel(R"(value="([^"]+)\")");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), panel); match != std::sregex_iterator();
             ++match)
            opened.push_back((*match)[1].str() + ".prefab");
    }
    const std::vector<std::string> all = filesUnder(content(), "UI", ".prefab");
    for (int seed = firstSeed(); seed < firstSeed() + cases(); ++seed) {
        Random random(seed);
        // Remainders 1 and 2 take a screen of the scenes, so about two cases in three damage
        // something that the launch is sure to read.
        const std::vector<std::string>& pool = below(random, 3) == 0 ? all : opened;
        damageFile(pool[below(random, pool.size())], random, seed,
                   [](const std::string& address) { return fs::path(address).stem().string(); });
    }
}

TEST_F(Damage, SavedValues) {
    for (int seed = firstSeed(); seed < firstSeed() + cases(); ++seed) {
        Random random(seed);
        const TempFolder damaged;
        fs::copy(save(), damaged.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::string key;
        {
            // This host serves to reach the settings, and is closed before play() copies the
            // folder, so that the damaged value is on disk by then.
            GameHost host({.saveFolder = damaged.path(), .firstScene = ""});
            host.skipQuitNotice();
            const SettingValues& values = settings().values();
            auto entry = std::next(values.begin(), static_cast<std::ptrdiff_t>(below(random, values.size())));
            // Kept beyond the block to name the culprit: MaterialDB.contents gives contents, and
            // for a key without a dot npos + 1 wraps to 0 and gives the whole key.
            key = entry->first;
            if (const auto* text = std::get_if<std::string>(&entry->second)) {
                settings().setString(key, mutate(*text, random));
            } else {
                const int numbers[] = {-1,
                                       0,
                                       1,
                                       std::numeric_limits<int>::max(),
                                       std::numeric_limits<int>::min(),
                                       static_cast<int>(random())};
                // A value that isn't text becomes an int, whatever type it had.
                settings().setInt(key, numbers[below(random, std::size(numbers))]);
            }
            settings().commit();
        }
        // The model's name may go before the field's.
        play(seed, {key.substr(key.find('.') + 1)}, {}, {}, damaged.path());
    }
}

TEST_F(Damage, ServerAnswers) {
    const std::string tuning = fmt::format(R"({{"config":{{"RemoteFix":"{}_{}_3","Other":[1,"x"]}}}})",
                                           GameHost::kProductName, GameHost::version());
    for (int seed = firstSeed(); seed < firstSeed() + cases(); ++seed) {
        Random random(seed);
        LoopbackServer server;
        // One of the two answers is damaged and the other stays whole, so an error can be laid to
        // one of them.
        const bool time = below(random, 2) == 0;
        server.answer(webTools::kTimePath, time ? mutate("1773144000", random) : "1773144000");
        server.answer("/api/remoteFix", time ? tuning : mutate(tuning, random));
        play(seed, {time ? "time" : "tuning"}, fmt::format("127.0.0.1:{}", server.port()));
    }
}

TEST_F(Damage, ShellMessages) {
    struct Message {
        std::string_view object;
        std::string_view method;
        std::string_view text;
    };
    const Message messages[] = {
        {awSdk::kObjectName, "JavaCallLoginSucc", "practice-player"},
        {awSdk::kObjectName, "JavaCallShowAdSucc", "succ"},
        {IAPMessage::kObjectName, "ProductBuyComplete", "gems|PRACTICE-1-1"},
        {IAPMessage::kObjectName, "ProductBuyFailed", R"({"productId":"gems","message":"The store refused"})"},
        {IAPMessage::kObjectName, "ProductBuyCancled", "gems"},
    };
    for (int seed = firstSeed(); seed < firstSeed() + cases(); ++seed) {
        Random random(seed);
        const Message& message = messages[below(random, std::size(messages))];
        // Just the text is damaged; object and method stay right, so the message still reaches its
        // receiver.
        const std::string text = mutate(std::string(message.text), random);
        // The receivers sign their errors with their own names, or with the message's.
        play(seed, {std::string(message.method), "IAPMessage", "awSdk"}, {}, [&](playtest::Player& player) {
            bridge().post(std::string(message.object), std::string(message.method), text);
            player.wait(2);
        });
    }
}

}  // namespace
}  // namespace game
