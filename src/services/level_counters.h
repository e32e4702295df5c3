// What the running battle tells analytics about itself. The battle's driver derives from this.
#pragma once

#include <string>

namespace game {

class LevelCounters {
public:
    // Counts the board as it stands into the last four below.
    virtual void getPoint() = 0;

    // "Current wave order": the number of the wave being fought.
    int currentWaveOder = 0;
    int openBoxNums = 0;
    int skillNum = 0;
    int MergeNum = 0;

    // The sum of the pieces' grades, and their number by grade: "1:2|3:1".
    int MergeHero_SumLevel = 0;
    std::string MergeHero_Level;
    // The highest grade.
    int MaxHeroNum = 0;
    // Rows that the board has gained.
    int AddingRows = 0;

protected:
    ~LevelCounters() = default;
};

}  // namespace game
