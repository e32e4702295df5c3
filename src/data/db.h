// The way to the player's saved data: one model for each area of the game.
//
//     DB::User().setPlayerLv(DB::User().PlayerLv() + 1);
//     DB::Mat().getMat(MaterialId::Gold)->count
//
// Every change is saved at once. The models exist from `Init` on; asking for one earlier throws.
#pragma once

#include "data/switches.h"
#include "data/user/common_cd_db.h"
#include "data/user/first_gift_db.h"
#include "data/user/get_award_db.h"
#include "data/user/gift_db.h"
#include "data/user/hero_db.h"
#include "data/user/material_db.h"
#include "data/user/pass_db.h"
#include "data/user/task_db.h"
#include "data/user/thinking_db.h"
#include "data/user/user_db.h"

namespace game::DB {

// Creates the models with their defaults. `LoadLocalData` of the DataManager then reads the save into them.
void Init();
bool exists();
// Grants the default heroes and the starting materials. Needs the tables.
void initMatData();

MaterialDB& Mat();
UserDB& User();
HeroDB& Hero();
CommonCDDB& CommonCD();
ThinkingDB& Thinking();
GiftDB& Gift();
PassDB& Pass();
TaskDB& Task();
FirstGiftDB& First();
GetAwardDB& GetAward();

}  // namespace game::DB
