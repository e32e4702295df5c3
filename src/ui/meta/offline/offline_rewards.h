// Idle rewards. While the player is away, whole cycles ("zhouqi") of time earn gold, experience and one random item
// each, up to a cap. What has accrued waits in the settings store until it is claimed. These are the rules; the screens
// and the home entry only show them.
//
// Changes reach the disk at the end of the frame, along with the player's models, so that a claim and its rewards are
// saved together or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/row.h"
#include "data/reduce_arg.h"

namespace game {

struct offlineReward;

namespace OfflineRewards {

// The keys in the settings store: the pending list, the state of the first-time gift, and the cycles credited so far.
inline constexpr std::string_view offLineNowReward = "offLineNowReward";
inline constexpr std::string_view offLineInitReward = "offLineInitReward";
inline constexpr std::string_view lastZhoqi = "lastZhoqi";

// The cooldown rows that limit quick rewards: those paid with materials, and those paid with a video.
inline constexpr std::string_view kQuickPurchaseKey = "offlineQueicMat";
inline constexpr std::string_view kQuickVideoKey = "offlineAd";

// The rates for the best chapter reached.
Row<offlineReward> rowInForce();

// Whole cycles since the last claim, past the cap too. None pass before idle rewards are unlocked.
int elapsedCycles();
bool isAtCap();
// The time to show as accrued ("guaji": idling), which stops at the cap.
int guaJiTime();
// Whether the home entry should remind the player.
bool hasNews();

// Adds the cycles that have not been credited yet, and the first-time gift, to the pending rewards.
void createOfflineReward();
// One entry for each material.
ReduceList pendingRewards();
// Hands over the pending rewards and starts accruing afresh. The caller grants them in this same frame.
ReduceList claim();

// The cost list of the next quick reward. It rises with each use of the day.
std::string quickCost();

// A material from a pool such as "7:10|8:5"; none from an empty one.
std::optional<int> getRandomReward(std::string_view pool);
ReduceList getZhouqiGoldAndExp(const offlineReward& row, int cycles);

}  // namespace OfflineRewards
}  // namespace game
