/*
 * Checks how card draws pick heroes from pools and share a number of cards among them. The fixture
 * installs three small tables that build on each other: a draw row names a pool text, a bag row
 * names pools, and a pool row lists heroes. Most expected values are exact because the spread is 0
 * or a pool holds one hero; where chance remains, the test collects the outcomes of many draws.
 */
#include <numeric>
#include <set>

#include "config/hero_tables.h"
#include "config/reward_tables.h"
#include "data/db.h"
#include "hub_test.h"

namespace game {
namespace {

using CommonTools::splitReduce;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CardDrawsTest : public HubTest {
protected:
    CardDrawsTest() {
        useTable<HeroPoolConfigTable>("1,103:1|101:1|102:1|109:1\n2,101:1\n3,107:1|101:1\n");
        useTable<HeroBagConfigTable>("1,,2:1,0,0,0,0,0\n2,,2:1,0,0,0,0,1\n3,,3:1|1:1,0,0,0,0,0\n");
        useTable<DrawCardsConfigTable>("1,,,1,,,3:8:2:0,,0,0,0,0\n");
    }

    static std::vector<int> open(std::string pools) {
        return hub().calDrawCards({.DrawPool = std::move(pools)}).values();
    }
};

TEST_F(CardDrawsTest, SharesStrayByTheRoundedSpreadAndTheLastHeroTakesTheRest) {
    // A pool text reads pool:cards:heroes:spread in percent. The base share is cards divided by
    // heroes, rounded down: 1:10:3:20 gives 3, and 20% of 10/3 rounds to 1, so 2 to 4. A half
    // rounds to the even number, which turns both 1.5 and 2.5 into 2.
    const struct {
        const char* pool;
        std::set<int> firstShares;
        int total;
    } cases[] = {
        {"1:10:3:20", {2, 3, 4}, 10},
        {"1:6:2:50", {1, 2, 3, 4, 5}, 6},    // 1.5 rounds to 2
        {"1:10:2:50", {3, 4, 5, 6, 7}, 10},  // and so does 2.5
        {"1:11:3:0", {3}, 11},
        {"3:20:5:0", {4}, 20},  // only two heroes to be had
    };
    for (const auto& [pool, firstShares, total] : cases) {
        std::set<int> seen;
        for (int draw = 0; draw < 100; ++draw) {
            const std::vector<int> shares = open(pool);
            seen.insert(shares.front());
            ASSERT_EQ(std::accumulate(shares.begin(), shares.end(), 0), total) << pool;
        }
        EXPECT_EQ(seen, firstShares) << pool;
    }
    EXPECT_THAT(open("1:10:0:0"), IsEmpty());
}

TEST_F(CardDrawsTest, TheSwitchesFilterAPoolInItsOwnOrder) {
    DB::Hero().HeroUpgrade(101, ConfigManager::Instance().HeroLevelRef->GetHeroMaxLevel(101));
    // The first switch drops 101, just raised to its top level. The second drops 109 and the third
    // leaves nothing else; the list at the end names heroes to skip.
    EXPECT_THAT(hub().DrawCardForPoolList(1, true, false, false), ElementsAre(103, 102, 109));
    EXPECT_THAT(hub().DrawCardForPoolList(1, false, true, false, {102}), ElementsAre(103, 101));
    EXPECT_THAT(hub().DrawCardForPoolList(1, false, false, true), ElementsAre(109));
}

TEST_F(CardDrawsTest, RandomEntriesBecomeSummedCardsAfterTheOthers) {
    // Bag 1 leads to pool 2, whose one hero 101 gets 3 + 2 cards. The box shares 8 cards evenly
    // between 107 and 101, whatever its own count of 9, so 101 ends with 5 + 4 = 9.
    EXPECT_EQ(hub().ChangeReduce(splitReduce("card=1_3|mat=1_50|Card=1_2|BOX=1_9|mat=4_1")),
              splitReduce("mat=1_50|mat=4_1|mat=101_9|mat=107_4"));
    EXPECT_THAT(hub().canSelectHero.values(), ElementsAre(splitReduce("mat=107_1"), splitReduce("mat=101_1")));
    // Bag 3 joins pools 3 and 1. Hero 101 is in both and is listed once, at its first place.
    EXPECT_EQ(hub().cardSelectHero({.id = 3}), splitReduce("mat=107_1|mat=101_1|mat=103_1|mat=102_1|mat=109_1"));
}

TEST_F(CardDrawsTest, AnExhaustedPoolOrAMissingRowGivesNothing) {
    // Bag 2 has its last switch on, which leaves nobody in pool 2. That is no error: the four
    // messages below come from the missing rows and the malformed text.
    EXPECT_EQ(hub().ChangeReduce(splitReduce("card=2_3|card=77_3|box=77_1|mat=1_5")), splitReduce("mat=1_5"));
    EXPECT_THAT(open("77:5:1:0"), IsEmpty());
    EXPECT_THAT(open("1:5"), IsEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre("HeroBagConfigTable ID Not Find : 77", HasSubstr("box 77"),
                                          HasSubstr("pool 77"), "DrawPoolConfig Error : 1:5"));
}

}  // namespace
}  // namespace game
