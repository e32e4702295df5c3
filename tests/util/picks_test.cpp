/*
 * Checks random picks, shuffles, new ids and the list helpers. The random tests hand a draw to the
 * fixture, which repeats it and reduces the counts to shares that can be compared exactly. The
 * other tests use small lists whose contents can be followed by hand.
 */
#include <map>
#include <set>

#include "core/prelude.h"
#include "support/engine_test.h"
#include "util/list_extend.h"
#include "util/random_tools.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Ints = std::vector<int>;

class PicksTest : public EngineTest {
protected:
    // With a fixed seed the draws repeat from run to run, so a share can't miss its value by
    // chance.
    PicksTest() { injectRandomSeed(7); }

    // Each outcome's share of many draws, in sixtieths.
    template <class Draw, class Outcome = std::invoke_result_t<Draw>>
    static std::map<Outcome, int> shares(Draw draw) {
        std::map<Outcome, int> counts;
        for (int round = 0; round < 60'000; ++round) ++counts[draw()];
        // 60000 draws make 1000 per sixtieth, and adding 500 rounds to the nearest: 9600 draws
        // become 10. An outcome that never came up has no entry.
        for (auto& [outcome, count] : counts) count = (count + 500) / 1000;
        return counts;
    }
    using Shares = std::map<int, int>;
};

TEST_F(PicksTest, EachWeightedPickHasItsOwnBias) {
    const OrderedMap<int, int> weights{{9, 0}, {7, 5}};
    // The shares fit a draw from 0 to 5, both included, where 0 falls to the first key despite its
    // zero weight.
    EXPECT_EQ(shares([&] { return Tools::RandomByDictionaryValue(weights); }), (Shares{{9, 10}, {7, 50}}));
    // These fit a draw from 0 to 4 in which a value equal to the first weight still belongs to it:
    // 0, 1 and 2 give index 0, 3 and 4 give index 1.
    EXPECT_EQ(shares([] { return ListExtend::Weight(Ints{2, 3}); }), (Shares{{0, 36}, {1, 24}}));
    EXPECT_EQ(shares([] { return ListExtend::Weight(Ints{1, 1}); }), (Shares{{0, 60}}));
    const OrderedMap<int, wishArg> wishes{{1, {0, 0}}, {2, {0, 1}}, {3, {0, 2}}};
    EXPECT_EQ(shares([&] { return Tools::getWishKey(wishes); }), (Shares{{2, 20}, {3, 40}}));

    EXPECT_EQ(Tools::RandomByDictionaryValue({}), 0);
    EXPECT_EQ(Tools::getWishKey({{1, {0, 0}}}), -1);
    EXPECT_EQ(ListExtend::Weight(Ints{}), 0);
}

TEST_F(PicksTest, ShufflesGiveEveryOrderAlike) {
    const Ints list{1, 2, 3};
    const std::function<Ints()> shuffles[] = {[&] { return Tools::RandomSortList(list); },
                                              [&] { return Tools::RandomListByCount(list, 5); },
                                              [&] {
                                                  Ints copy = list;
                                                  ListExtend::Shuffle(copy);
                                                  return copy;
                                              }};
    for (const auto& shuffle : shuffles) {
        // Six orders at ten sixtieths make up the whole, so a missing order would push another
        // share above 10.
        for (const auto& [order, share] : shares(shuffle)) {
            EXPECT_THAT(order, UnorderedElementsAre(1, 2, 3));
            EXPECT_EQ(share, 10);
        }
    }
    EXPECT_THAT(Tools::RandomListByCount(list, -1), IsEmpty());
}

TEST_F(PicksTest, IdsDifferWhileTheClockStandsStill) {
    std::set<std::string> ids;
    for (int count = 0; count < 1000; ++count) ids.insert(Tools::GenerateStringID());
    EXPECT_EQ(ids.size(), 1000u);
    EXPECT_NE(Tools::GenerateIntID(), Tools::GenerateIntID());
}

TEST_F(PicksTest, TakingFromAListIsChecked) {
    using namespace ListExtend;
    Ints list{1, 2, 3, 4, 5};
    EXPECT_EQ(Pop(list, -1), 5);
    EXPECT_EQ(Pop(list, 0), 1);
    EXPECT_EQ(Get(list, 3, -1), -1);
    // The taken value goes back in at the end, so the members stay 2, 3 and 4 while their order
    // may change.
    list.push_back(PopRandomFast(list));
    list.push_back(PopRandom(list));
    EXPECT_THAT(list, UnorderedElementsAre(2, 3, 4));
    EXPECT_THAT(Tools::RemoveList<int>({1, 2, 1, 3}, {1}), ElementsAre(2, 3));

    Ints none;
    EXPECT_EQ(Last(none), 0);
    EXPECT_THROW(Pop(none), Error);
    EXPECT_THROW(PopRandomFast(none), Error);
    EXPECT_THROW(ListExtend::Random(none), Error);
}

TEST_F(PicksTest, WalksStopWhenToldAndSkipWhatTheyAdd) {
    Ints list{5, 6, 7}, seen;
    // Returning true ends the walk, so 7 is not seen.
    ListExtend::ForEach(list, [&](int value) {
        seen.push_back(value);
        return value == 6;
    });
    ListExtend::ForEachReverse(list, [&](int index, int) { seen.push_back(index); });
    EXPECT_THAT(seen, ElementsAre(5, 6, 2, 1, 0));
    // The walk covers the three items it started with; following the appended ones would keep it
    // from ending.
    ListExtend::ForEach(list, [&](int index, int) { list.push_back(index); });
    EXPECT_THAT(list, ElementsAre(5, 6, 7, 0, 1, 2));
}

}  // namespace
}  // namespace game
