// The layout of the player's save: every field of every model, under the name that ends its key.

#include "data/center/field_list.h"
#include "data/db.h"
#include "data/user/seven_daily_db.h"

namespace game {

// Ties each model's members to the names and policies by which they are stored. An entry gives the
// name, the member, usually a policy and, for a collection, the public view that changes it. Names
// are part of the saved data, so renaming one cuts the field off from values already stored.
// Entries without a policy belong to the DB classes, whose overrides then call the Base version to
// add the saved fields.
void MaterialBase::fields(FieldList& f) {
    f("contents", contents, kSaved, Contents);
}

// Entries with a fourth argument tie a container to its view, such as unLockId to UnLockId; the
// others are plain values.
void UserBase::fields(FieldList& f) {
    f("vibration", vibration, kSaved);
    f("musicEffect", musicEffect, kSaved);
    f("musicBg", musicBg, kSaved);
    f("removeAd", removeAd, kSaved);
    // The one field here whose merge type is Local. The others with a policy use kSaved, whose
    // merge type is Remote.
    f("hasCrossGame", hasCrossGame, DBValue(DBStoreType::Save, DBPutType::Local, DBMergeType::Local));
    f("cardBoxLv", cardBoxLv, kSaved);
    f("playerLv", playerLv, kSaved);
    f("openMainBoxLv", openMainBoxLv, kSaved);
    f("guideId", guideId, kSaved);
    f("guideRecord", guideRecord, kSaved);
    f("unLockId", unLockId, kSaved, UnLockId);
    f("mGameGuide", mGameGuide, kSaved);
    f("touchTime", touchTime, kSaved, TouchTime);
    f("rougeFirst", rougeFirst, kSaved);
    f("reserveSkill", reserveSkill, kSaved);
    f("getPlayerLvAward", getPlayerLvAward, kSaved);
    f("signCrossLv", signCrossLv, kSaved);
    f("allMaxLv", allMaxLv, kSaved, AllMaxLv);
    f("allUseLv", allUseLv, kSaved, AllUseLv);
    f("allMaxSmallLv", allMaxSmallLv, kSaved, AllMaxSmallLv);
    f("allUseSmallLv", allUseSmallLv, kSaved, AllUseSmallLv);
    f("offlineBeginTime", offlineBeginTime, kSaved);
}

void UserDB::fields(FieldList& f) {
    f("m_CurrLv", m_CurrLv);
    f("m_CurrSmallLv", m_CurrSmallLv);
    f("m_LevelMaxId", m_LevelMaxId);
    f("m_LevelMinId", m_LevelMinId);
    // Without this call the list would hold just the four fields above, and the player's saved
    // ones would be missing from it.
    UserBase::fields(f);
}

// HeroDB reads hasHero and fightHero but saves through the views bound here, so member and view
// have to stay paired.
void HeroBase::fields(FieldList& f) {
    f("hasHero", hasHero, kSaved, HasHero);
    f("fightHero", fightHero, kSaved, FightHero);
    f("lockHeroId", lockHeroId, kSaved, LockHeroId);
}

void CommonCDBase::fields(FieldList& f) {
    f("commonCD", commonCD, kSaved, CommonCD);
}

// The names must stay as spelled, isFristJoin and last_game_start_time included, because another
// spelling is another key.
void ThinkingBase::fields(FieldList& f) {
    f("isFristJoin", isFristJoin, kSaved);
    f("last_game_start_time", last_game_start_time, kSaved);
    f("version", version, kSaved);
    f("signIsNewTime", signIsNewTime, kSaved);
    f("isNew", isNew, kSaved);
    f("interstitialShowNum", interstitialShowNum, kSaved);
    f("bannerShowNum", bannerShowNum, kSaved);
    f("videoShowNum", videoShowNum, kSaved);
    f("lvStartNum", lvStartNum, kSaved, LvStartNum);
    f("totalUsePropNum", totalUsePropNum, kSaved, TotalUsePropNum);
    f("maxLevelUsePropNum", maxLevelUsePropNum, kSaved, MaxLevelUsePropNum);
    f("commodityNum", commodityNum, kSaved, CommodityNum);
    f("maxLevelShowNum", maxLevelShowNum, kSaved);
    f("payNum", payNum, kSaved);
    f("payMoney", payMoney, kSaved);
}

void ThinkingDB::fields(FieldList& f) {
    f("m_startAppTime", m_startAppTime);
    ThinkingBase::fields(f);
}

void GiftBase::fields(FieldList& f) {
    f("giftOverTimeData", giftOverTimeData, kSaved, GiftOverTimeData);
    f("giftCompleteData", giftCompleteData, kSaved, GiftCompleteData);
    f("giftList", giftList, kSaved, GiftList);
    f("returnUIMainShow", returnUIMainShow, kSaved, ReturnUIMainShow);
}

// endTime is saved along with the claims, so a season that ends while the game is closed is
// noticed by the first refresh afterwards.
void PassBase::fields(FieldList& f) {
    f("isPassVip", isPassVip, kSaved);
    f("lockListIndex", lockListIndex, kSaved);
    f("endTime", endTime, kSaved);
    f("getList", getList, kSaved, GetList);
    f("getVipList", getVipList, kSaved, GetVipList);
}

// selectId has no policy. Like the unlisted selectPassId, it is worked out again from the season
// table by nextPassTime.
void PassDB::fields(FieldList& f) {
    f("selectId", selectId);
    PassBase::fields(f);
}

// The day's end, its tasks and their progress are saved together, so a restart on the same day
// continues with the same tasks.
void TaskBase::fields(FieldList& f) {
    f("taskSignDic", taskSignDic, kSaved, TaskSignDic);
    f("taskIdDic", taskIdDic, kSaved, TaskIdDic);
    f("taskEndTime", taskEndTime, kSaved);
    f("taskAdBox", taskAdBox, kSaved);
    f("taskCompleteGetAward", taskCompleteGetAward, kSaved);
}

// m_useEnum is derived from taskIdDic and has no policy; reSetTaskData rebuilds it when it is
// empty.
void TaskDB::fields(FieldList& f) {
    f("m_useEnum", m_useEnum);
    TaskBase::fields(f);
}

// returnUIMainShow is a plain value here, whereas the GiftBase field of that name is a collection
// with a view.
void FirstGiftBase::fields(FieldList& f) {
    f("isGetAll", isGetAll, kSaved);
    f("returnUIMainShow", returnUIMainShow, kSaved);
}

void GetAwardBase::fields(FieldList& f) {
    f("getAwardKey", getAwardKey, kSaved, GetAwardKey);
}

// The SaveX methods of this model pass the addresses of these same members, so a Decimal counter
// needs its entry here as well.
void SevenDailyBase::fields(FieldList& f) {
    f("spendGold", spendGold, kSaved);
    f("spendDiamond", spendDiamond, kSaved);
    f("spendEnergy", spendEnergy, kSaved);
    f("drawHero1", drawHero1, kSaved);
    f("drawHero2", drawHero2, kSaved);
    f("drawHero3", drawHero3, kSaved);
    f("getGold", getGold, kSaved);
    f("getDiamond", getDiamond, kSaved);
}

}  // namespace game
