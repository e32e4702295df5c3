/*
 * Keeps the selected and best chapter and wave of whichever play mode is current, and moves them
 * after a battle. The getters go through entryOf, so a first read in a mode also stores a starting
 * value: the chapter marked as the mode's start, or wave 0. The chapter table is searched once for
 * each end of the range and the result is kept in memory. addLv ties it together, and its order
 * matters, since the setters it calls compare the selected chapter with the best one.
 */
#include "data/user/user_db.h"

#include <algorithm>

#include "config/battle_tables.h"
#include "config/conditions.h"
#include "config/config_manager.h"
#include "core/sound_controller.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/base/strings.h"
#include "services/think_send.h"

namespace game {
namespace {

constexpr GamePlayMethod kModes[] = {GamePlayMethod::Round, GamePlayMethod::EndLessDungen};

GamePlayMethod currentMode() {
    return StaticData::Instance().currenPlayMethod;
}

// Returns the first row whose mark matches, ignoring case. A table without the mark ends in a
// failure, not in a default id.
int markedChapter(const std::string& marker) {
    const auto chapters = GetConfig<NChapterConfigTable>();
    for (const auto& [id, chapter] : chapters->Rows) {
        if (equalsIgnoreCase(chapter->IsMaxChap, marker)) return id;
    }
    fail("No chapter is marked {}", marker);
}

// The chapter that the table marks as each mode's "Start" or "End".
UserDB::PerMode markedChapters(std::string_view suffix) {
    // Both modes are looked up together, so a mark missing for one mode fails the lookup for the
    // other too. The caller's cache then stays empty and the next call searches again.
    UserDB::PerMode chapters;
    for (const GamePlayMethod mode : kModes) {
        chapters.set(mode, markedChapter(fmt::format("{}{}", enumName(mode), suffix)));
    }
    return chapters;
}

// The current mode's entry. A missing one is stored first.
int entryOf(DBDictionary<GamePlayMethod, int>& map, auto firstValue) {
    const GamePlayMethod mode = currentMode();
    // firstValue runs only when the entry is missing, so an ordinary read doesn't touch the
    // chapter table.
    if (!map.ContainsKey(mode)) map.Add(mode, firstValue(mode));
    return map[mode];
}

int noWave(GamePlayMethod) {
    return 0;
}

}  // namespace

void UserDB::setMusicEffect(bool value) {
    musicEffect = value;
    if (!value) soundController::Instance().StopEffect();
    save(&musicEffect);
}

void UserDB::setMusicBg(bool value) {
    // The sound player looks at the switch, so it is set first.
    musicBg = value;
    if (value)
        soundController::Instance().playBg();
    else
        soundController::Instance().StopBg();
    save(&musicBg);
}

int UserDB::UseLv() {
    return entryOf(AllUseLv, [this](GamePlayMethod mode) { return getLevelMinId(mode); });
}

void UserDB::setUseLv(int value) {
    AllUseLv.Set(currentMode(), value);
}

int UserDB::MaxLv() {
    return entryOf(AllMaxLv, [this](GamePlayMethod mode) { return getLevelMinId(mode); });
}

void UserDB::setMaxLv(int value) {
    // MaxLv() is never below a stored best, so an equal or lower value ends here and the analytics
    // properties are refreshed only on a real rise.
    if (value <= MaxLv()) return;
    AllMaxLv.Set(currentMode(), value);
    ThinkSend::UpdateSuperProperties();
}

int UserDB::UseSmallLv() {
    return entryOf(AllUseSmallLv, noWave);
}

void UserDB::setUseSmallLv(int value) {
    AllUseSmallLv.Set(currentMode(), value);
}

int UserDB::MaxSmallLv() {
    return entryOf(AllMaxSmallLv, noWave);
}

void UserDB::setMaxSmallLv(int value) {
    // Only the selected chapter is checked, not the stored wave: a lower value does replace a
    // higher one, which is how addLv resets the record to 0.
    if (UseLv() < MaxLv()) return;
    AllMaxSmallLv.Set(currentMode(), value);
    ThinkSend::UpdateSuperProperties();
}

int UserDB::CurrLv() {
    // The first read in a mode during this run falls back on the saved selection.
    if (!m_CurrLv.contains(currentMode())) setCurrLv(UseLv());
    return m_CurrLv.at(currentMode());
}

void UserDB::setCurrLv(int value) {
    m_CurrLv.set(currentMode(), value);
}

int UserDB::CurrSmallLv() {
    if (m_CurrSmallLv == -1) m_CurrSmallLv = UseSmallLv();
    return m_CurrSmallLv;
}

int UserDB::LevelMinId() {
    const int id = getLevelMinId(currentMode());
    logInfo("{0}模式最小关卡Id：{1}", enumName(currentMode()), id);
    return id;
}

int UserDB::LevelMaxId() {
    const int id = getLevelMaxId(currentMode());
    logInfo("{0}模式最大关卡Id：{1}", enumName(currentMode()), id);
    return id;
}

int UserDB::getLevelMinId(GamePlayMethod mode) {
    if (m_LevelMinId.empty()) {
        m_LevelMinId = markedChapters("Start");
        for (const GamePlayMethod each : kModes) {
            logInfo("playMode:::::::::::::::::::::::::::::::::::::::::::::{}", enumName(each));
        }
    }
    return m_LevelMinId.at(mode);
}

int UserDB::getLevelMaxId(GamePlayMethod mode) {
    if (m_LevelMaxId.empty()) m_LevelMaxId = markedChapters("End");
    return m_LevelMaxId.at(mode);
}

void UserDB::addLv(int add, bool hasLevelWin) {
    const int played = UseLv();
    // Taken before anything moves, because setMaxLv below may raise the best and the answer would
    // be lost.
    const bool playedTheBest = played >= MaxLv();
    setCurrLv(played);
    // The result is held between 1 and the mode's last chapter. With 5 as the last, playing 5 and
    // adding 1 gives min(6, 5) = 5, so the test below sees no advance and reports no unlock.
    setUseLv(played + add <= 0 ? 1 : std::min(played + add, LevelMaxId()));
    if (hasLevelWin && played < UseLv()) {
        logInfo("大关上报");
        ThinkSend::Level_Unlock();
    }
    // Must precede the wave reset, which tests the new best. Winning chapter 3 as the best with
    // add 1 selects 4, raises the best to 4 and clears its wave; winning 2 while the best is 3
    // selects 3 and leaves the wave alone.
    setMaxLv(UseLv());
    // Winning a replay of the chapter before the best also selects the best, whose record must then stand.
    if (hasLevelWin && playedTheBest && UseLv() == MaxLv()) {
        logInfo("更新大关中最小关进度");
        setMaxSmallLv(0);
    }
}

bool UserDB::canUnLock(const std::optional<unLockArgs>& arg) const {
    if (!arg) return true;
    // By the best chapter, so that replaying an old one or playing endlessly changes nothing.
    if (equalsIgnoreCase(arg->type, "levelopen")) return getModeMaxLv(GamePlayMethod::Round) >= arg->sendNum;
    // Beyond chapters, only materials can be a condition; an unknown type keeps the feature
    // locked.
    if (!equalsIgnoreCase(arg->type, "mat")) return false;
    const Record<MatArg> holding = DB::Mat().Contents.valueOr(arg->id);
    // A material with no record counts as not enough, even when the amount asked for is 0.
    return holding && holding->count >= arg->sendNum;
}

}  // namespace game
