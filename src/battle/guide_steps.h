// The steps of the first battle's tutorial, as they travel on the bus. They run in this order, except that `kOver` also
// comes between `kOpenBox` and `kExperience`, to free the game for the box's pick.
#pragma once

namespace game::GuideStep {

constexpr int kFirstHero = 1;
constexpr int kPower = 2;
constexpr int kMoreHeroes = 3;
constexpr int kFirstMerge = 4;
constexpr int kSecondMerge = 5;
constexpr int kMergeBoxes = 6;
constexpr int kOpenBox = 7;
constexpr int kExperience = 8;
constexpr int kTownHp = 9;
constexpr int kFight = 10;
constexpr int kOver = 11;

}  // namespace game::GuideStep
