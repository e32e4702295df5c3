// The battle's hand-set numbers, read as `ConfigOther::i().gameScale`. The values here are only defaults: the asset
// supplies the real ones. Times are in seconds, distances in world units, and a "percent" is a fraction of an attack.
#pragma once

#include "core/tuning_asset.h"

namespace game {

struct ConfigOther : TuningAsset<ConfigOther> {
    // Developer switch: heroes use all their skills, and every bought hero is `debugHeroid` unless that is 0.
    bool isDebugGame = false;
    int debugHeroid = 102;

    // The board.
    float GameTimeSpeed = 1.6f;  // time scale of the fast mode
    float gameScale = 0.88f;     // a cell measures this times its sprite
    float GamePosY = -1;         // the board's vertical offset
    float enemyComeY = 5.26f;    // the line where enemies appear
    int gameBoxCreate = 20;      // percent of merges that drop a box
    int initGamePower = 20;      // battle currency at the start
    int enemyCreateTime = 20;    // seconds until enemies also use columns without a hero

    // The swordsman (zhanshi) and the crescent wave of his blade (dao).
    float zhanshiFlyDistance = 3;
    float zhanshiAttackPercent = 0.8f;
    float zhanshiVertigoTime = 3;
    float zhanshiDaoScale = 0.1f;

    // The archer (gongjian): the spacing (jiange) of her arrows, and her poison (methysis).
    float gongjianJiange = 0.4f;
    int gongjianmethysisTime = 3;
    float gongjianmethysisPercent = 0.5f;

    // Alphas of what fades, and the fade's seconds.
    float rougeTransparentColor = 0;  // while a skill is picked
    float transparentColor = 0;       // enemies, while a hero is dragged
    float transparentHeroColor = 0.8f;
    float transparentColorTime = 0.3f;

    // The ice witch: slow, freeze and blizzard.
    float speedModerate = 0.2f;
    float frostTime = 3;
    float frostImmunity = 4;  // seconds after a freeze in which no other takes hold
    float snowstormRange = 0.5f;
    float snowstormTime = 2;
    float snowstormSpeedRatio = 0.2f;
    float snowstormDamageRatio = 0.2f;

    // Burns, and the bomber's burning patch (hadburn).
    float burnTime = 5;
    float burnPercent = 0.2f;
    float burnBoomPercent = 0.2f;
    float hadburnTime = 5;
    float hadburnPercent = 0.2f;
    float hadburnPercentAdd = 0.2f;  // strengthens and widens the patch

    // The hunter (lieshow) and his traps.
    float lieshowDamagePercent = 0.2f;  // critical factor
    float lieshowBoomRandge = 0.5f;
    float lieshowBoomDamagePercent = 0.1f;
    int lieshowBoomTrap = 4;  // most traps at once
    float exciStateTime = 2;  // seconds of haste after a kill

    // The flame dragon (huoyanlong).
    float boomRangeForBurn = 0.2f;
    float boomDamageForBurn = 0.2f;
    float huoyanlongTimeHit = 0.5f;  // seconds between the beam's hits

    // The cat: its bullets (zidan) and orbiters.
    float catZidanFlyDistance = 3;
    float catRoundTime = 1;

    // The golden dragon (jinlong).
    float flashKill = 0.2f;      // value of the instant kill
    float baojiJinlong = 0.2f;   // critical (baoji) factor
    float strikePercent = 0.5f;  // knock-back damage
    float strikeFlySpeed = 5;
    float jinlongTime = 0.5f;  // delay of the repeated shot, also the cat's

    // The column striker.
    float VertigoTime = 2;
    float CriticalstrikePercent = 0.5f;

    // Starts loading the asset; `i()` works once it has arrived.
    static void loadScript();

    void fields(auto& f) {
        f("isDebugGame", isDebugGame);
        f("debugHeroid", debugHeroid);
        f("GameTimeSpeed", GameTimeSpeed);
        f("gameScale", gameScale);
        f("GamePosY", GamePosY);
        f("enemyComeY", enemyComeY);
        f("gameBoxCreate", gameBoxCreate);
        f("initGamePower", initGamePower);
        f("enemyCreateTime", enemyCreateTime);
        f("zhanshiFlyDistance", zhanshiFlyDistance);
        f("zhanshiAttackPercent", zhanshiAttackPercent);
        f("zhanshiVertigoTime", zhanshiVertigoTime);
        f("zhanshiDaoScale", zhanshiDaoScale);
        f("gongjianJiange", gongjianJiange);
        f("gongjianmethysisTime", gongjianmethysisTime);
        f("gongjianmethysisPercent", gongjianmethysisPercent);
        f("rougeTransparentColor", rougeTransparentColor);
        f("transparentColor", transparentColor);
        f("transparentHeroColor", transparentHeroColor);
        f("transparentColorTime", transparentColorTime);
        f("speedModerate", speedModerate);
        f("frostTime", frostTime);
        f("frostImmunity", frostImmunity);
        f("snowstormRange", snowstormRange);
        f("snowstormTime", snowstormTime);
        f("snowstormSpeedRatio", snowstormSpeedRatio);
        f("snowstormDamageRatio", snowstormDamageRatio);
        f("burnTime", burnTime);
        f("burnPercent", burnPercent);
        f("burnBoomPercent", burnBoomPercent);
        f("hadburnTime", hadburnTime);
        f("hadburnPercent", hadburnPercent);
        f("hadburnPercentAdd", hadburnPercentAdd);
        f("lieshowDamagePercent", lieshowDamagePercent);
        f("lieshowBoomRandge", lieshowBoomRandge);
        f("lieshowBoomDamagePercent", lieshowBoomDamagePercent);
        f("lieshowBoomTrap", lieshowBoomTrap);
        f("exciStateTime", exciStateTime);
        f("boomRangeForBurn", boomRangeForBurn);
        f("boomDamageForBurn", boomDamageForBurn);
        f("huoyanlongTimeHit", huoyanlongTimeHit);
        f("catZidanFlyDistance", catZidanFlyDistance);
        f("catRoundTime", catRoundTime);
        f("flashKill", flashKill);
        f("baojiJinlong", baojiJinlong);
        f("strikePercent", strikePercent);
        f("strikeFlySpeed", strikeFlySpeed);
        f("jinlongTime", jinlongTime);
        f("VertigoTime", VertigoTime);
        f("CriticalstrikePercent", CriticalstrikePercent);
    }
};

}  // namespace game
