// A hand-made level. Battles are built from the tables instead, so only the size of its board is ever read.
#pragma once

#include <string>
#include <vector>

namespace game {

struct LevelDB {
    std::string Row{};
    std::string Column{};
    std::string Movement{};
    std::string Difficulty{};
    std::string ConditionTarget{};
    std::string MapValue{};
    std::string dropconfig1{};
    std::vector<std::vector<std::string>> MapConfigDic{};
};

struct Level {
    game::LevelDB LevelDB;
};

}  // namespace game
