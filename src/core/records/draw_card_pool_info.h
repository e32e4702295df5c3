// One pool of a chest: how many hero cards it gives, and how they are spread.
#pragma once

#include <string_view>

namespace game {

struct DrawCardPoolInfo {
    // Reads "pool:count:kinds:range". Any other number of parts logs an error, and with fewer the draws skip the pool.
    explicit DrawCardPoolInfo(std::string_view content);

    int PoolId = 0;     // a HeroPoolConfig row
    int Count = 0;      // cards in all
    int KindCount = 0;  // different heroes among them
    int Range = 0;      // how far a hero's share may stray, in percent of the average share
    bool isComplete = false;
};

}  // namespace game
