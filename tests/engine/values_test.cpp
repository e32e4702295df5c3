// The smaller value types: the ordered map, the generator, curves, ciphers and jobs.
#include <atomic>

#include "engine/base/crypto.h"
#include "engine/base/curve.h"
#include "engine/base/jobs.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

TEST(OrderedMap, KeepsTheOrderOfFirstAddingAlsoInACopy) {
    // Held by pointer so that the original can be destroyed before the copy is looked at; a copy
    // still pointing into it would fail.
    auto map = std::make_unique<OrderedMap<std::string, int>>();
    for (const char* key : {"c", "a", "b"}) map->add(key, 1);
    map->set("c", 2);
    // Setting "c" kept its place, but an erased key that is added again goes to the end, hence c,
    // b, a.
    map->erase("a");
    (*map)["a"] = 3;
    const auto copy = *map;
    EXPECT_THROW(map->add("b", 0), Error);
    map.reset();

    EXPECT_THAT(copy.keys(), ElementsAre("c", "b", "a"));
    EXPECT_EQ(copy.at("c"), 2);
    EXPECT_THAT([&] { copy.at("gone"); }, ThrowsMessage<Error>(HasSubstr("gone")));
}

TEST(OrderedMap, SurvivesChangesInsideALoop) {
    OrderedMap<int, int> map{{1, 10}, {2, 20}};
    // The reference has to survive the growth to 99 entries, and so does `entry`, which is read
    // again after each insertion.
    const int& first = map.at(1);
    for (const auto& entry : map) {
        for (int key = 3; key < 100; ++key) map.set(key, entry.second);
    }
    EXPECT_EQ(first, 10);
    int visits = 0;
    for ([[maybe_unused]] const auto& entry : map) {
        ++visits;
        // Clearing must end the loop cleanly instead of leaving it on an entry that is gone.
        map.clear();
    }
    EXPECT_EQ(visits, 1);
}

TEST(Random, AnIntRangeLeavesOutItsFarEnd) {
    Random random(1);
    std::set<int> rising, falling;
    for (int i = 0; i < 200; ++i) {
        rising.insert(random.range(-1, 2));
        // Bounds may be given in falling order. The first is still included and the second left
        // out, so this draws 2, 1 or 0.
        falling.insert(random.range(2, -1));
    }
    EXPECT_THAT(rising, ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, ElementsAre(0, 1, 2));
    EXPECT_EQ(random.range(5, 5), 5);
    // The width of this range does not fit an int, so computing it in 32 signed bits would
    // overflow.
    EXPECT_LT(random.range(INT32_MIN, INT32_MAX), INT32_MAX);
}

using RandomTest = EngineTest;

TEST_F(RandomTest, AnInjectedSeedOverridesTheGamesAndFeedsEveryGenerator) {
    const auto run = [this](int injected, int gameSeed) {
        // Starts both runs from the same state, so that only the seeds can make a difference. The
        // injected seed is set first and must still win over the later `seedRandom()`.
        restart();
        injectRandomSeed(injected);
        seedRandom(gameSeed);
        return fmt::format("{} {} {}", randomValue(), makeRandom().next(), newGuid());
    };
    EXPECT_EQ(run(7, 1), run(7, 2));
    EXPECT_NE(run(7, 1), run(8, 1));
    EXPECT_THAT(newGuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Curve, MeetsItsKeysWithTheirSlopes) {
    // Keys are time:value, with an optional slope, and may come unsorted. Without slopes the way
    // is straight: from 1:2 to 3:0, time 2.5 gives 0.5. With flat slopes it eases: a quarter of
    // the way is 3 / 16 - 2 / 64 = 0.15625. Outside the keys the nearest value holds.
    const std::tuple<const char*, float, float> cases[] = {
        {"0:0 1:2 3:0", 0.25f, 0.5f},
        {"3:0 0:0 1:2", 2.5f, 0.5f},
        {"0:0:0 2:1:0", 0.5f, 0.15625f},
        {"1:5 2:6", 0, 5},
        {"1:5 2:6", 9, 6},
        {"4", 1, 4},
    };
    for (const auto& [text, time, value] : cases) {
        Curve curve;
        fromText(text, curve);
        EXPECT_FLOAT_EQ(curve.evaluate(time), value) << text;
    }
}

TEST(Crypto, MatchesThePublishedVectors) {
    std::string key, block;
    for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
    for (int i = 0; i < 16; ++i) block += static_cast<char>(i * 0x11);
    const std::string cipher = aesEcbEncrypt(block, key);
    // The published vector covers one block, so only the first 16 bytes are compared. The round
    // trip has to return exactly the input, without padding.
    EXPECT_EQ(toHex(cipher.substr(0, 16)), "8ea2b7ca516745bfeafc49904b496089");
    EXPECT_EQ(aesEcbDecrypt(cipher, key), block);
    // One byte short, the cipher text is no longer a whole number of blocks.
    EXPECT_THROW(aesEcbDecrypt(cipher.substr(1), key), Error);
    EXPECT_THROW(aesEcbEncrypt(block, "short"), Error);

    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(base64Encode("fooba"), "Zm9vYmE=");
    EXPECT_EQ(base64Decode("Zm9v\nYg=="), "foob");
    // In turn: missing padding, data after padding, too much padding, and a character outside the
    // alphabet.
    for (const char* text : {"Zm9", "Zm=v", "Z===", "Zm9*"}) EXPECT_THROW(base64Decode(text), Error) << text;
}

using JobsTest = EngineTest;

TEST_F(JobsTest, EveryJobRunsOnceAndItsErrorReachesTheMainThread) {
    std::vector<int> visits(1000);
    // The plain ints need no lock as long as an index is handed out once; a repeated or skipped
    // one would show as a count other than 1.
    parallelFor(1000, 16, [&](int index) { ++visits[index]; });
    EXPECT_THAT(visits, Each(1));
    EXPECT_THROW(parallelFor(100, 16, [](int) { fail("jammed"); }), Error);

    std::atomic<int> done = 0;
    runInBackground([] { fail("jammed"); });
    for (int i = 0; i < 20; ++i) runInBackground([&] { ++done; });
    // The jobs hold a reference to `done`, so they must finish before it goes out of scope. The
    // frame after that lets the error of the failed job, which must not hold up the other 20,
    // reach the main thread.
    waitForBackgroundJobs();
    frames();
    EXPECT_EQ(done, 20);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("jammed")));
}

}  // namespace
}  // namespace engine
