// The screens that many others open.
#pragma once

#include <string>

#include "data/reduce_arg.h"

namespace game {

inline constexpr const char* kChestScreen = "UI/UIBoxBuy/UIBoxBuy.prefab";
inline constexpr const char* kPassPurchaseScreen = "UI/UIPassIAP/UIPassIAP.prefab";

void showToast(const std::string& textKey);

// Both open the reward pop-up, and `reason` is for analytics. The first only shows what the player has been given.
void showGranted(const ReduceList& rewards, const std::string& reason = {});
void grantAndShow(const ReduceList& rewards, const std::string& reason);

// The address of the picture of a chest that is given as a reward.
std::string chestPictureOf(const reduceArg& chest);

}  // namespace game
