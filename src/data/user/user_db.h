// The player's profile: sound switches, levels, tutorial and unlock progress, and for each play mode the chapter
// selected and the best one reached. "Lv" alone means a chapter, and "SmallLv" a wave within it.
#pragma once

#include <optional>

#include "config/row.h"
#include "core/records/game_play_method.h"
#include "data/user/player_model.h"
#include "engine/base/handle.h"

namespace engine {
class GameObject;
}

namespace game {

struct UnLockConfig;
struct unLockArgs;

// The progress of the running overlay guide.
struct guideArgs {
    std::string guideName = "guide-1";
    // The ids of its steps; empty while no guide runs.
    std::vector<int> guideList{};

    void fields(auto& f) {
        f("guideName", guideName);
        f("guideList", guideList);
    }
};

// A feature unlock that waits to be announced.
struct lockArg {
    // The button that was unlocked.
    engine::Handle<engine::GameObject> obj{};
    Row<UnLockConfig> info{};
};

class UserBase : public PlayerModel {
public:
    using PerMode = engine::OrderedMap<GamePlayMethod, int>;

    bool Vibration() const { return vibration; }
    void setVibration(bool value) { store(vibration, value); }
    bool MusicEffect() const { return musicEffect; }
    virtual void setMusicEffect(bool value) { store(musicEffect, value); }
    bool MusicBg() const { return musicBg; }
    virtual void setMusicBg(bool value) { store(musicBg, value); }
    // Unused: freedom from advertisements is a material.
    bool RemoveAd() const { return removeAd; }
    void setRemoveAd(bool value) { store(removeAd, value); }
    // The player has left a first battle. Until then start-up leads straight into one.
    bool HasCrossGame() const { return hasCrossGame; }
    void setHasCrossGame(bool value) { store(hasCrossGame, value); }
    int CardBoxLv() const { return cardBoxLv; }
    void setCardBoxLv(int value) { store(cardBoxLv, value); }
    int PlayerLv() const { return playerLv; }
    void setPlayerLv(int value) { store(playerLv, value); }
    // The last chapter chest opened: its chapter and its day, joined by "_".
    const std::string& OpenMainBoxLv() const { return openMainBoxLv; }
    void setOpenMainBoxLv(std::string value) { store(openMainBoxLv, std::move(value)); }

    // These two may be changed in place, and then saved.
    // The names of the overlay guides ever started.
    std::vector<std::string>& GuideId() { return guideId; }
    void setGuideId(std::vector<std::string> value) { store(guideId, std::move(value)); }
    void SaveGuideId() { save(&guideId); }
    guideArgs& GuideRecord() { return guideRecord; }
    void setGuideRecord(guideArgs value) { store(guideRecord, std::move(value)); }
    void SaveGuideRecord() { save(&guideRecord); }

    // The in-battle tutorial is done.
    bool MGameGuide() const { return mGameGuide; }
    void setMGameGuide(bool value) { store(mGameGuide, value); }
    bool RougeFirst() const { return rougeFirst; }
    void setRougeFirst(bool value) { store(rougeFirst, value); }
    // The roguelike skill kept for the next battle.
    const std::string& ReserveSkill() const { return reserveSkill; }
    void setReserveSkill(std::string value) { store(reserveSkill, std::move(value)); }
    // The next player-level reward to claim.
    int GetPlayerLvAward() const { return getPlayerLvAward; }
    void setGetPlayerLvAward(int value) { store(getPlayerLvAward, value); }
    // The last chapter passed whose heroes have been announced.
    int SignCrossLv() const { return signCrossLv; }
    void setSignCrossLv(int value) { store(signCrossLv, value); }
    // When idle rewards began to accrue, in Unix seconds; 0 before they are unlocked.
    std::int64_t OfflineBeginTime() const { return offlineBeginTime.value; }
    void setOfflineBeginTime(std::int64_t value) { store(offlineBeginTime, StoreInteger{value}); }

    // The rows of the unlock table that are unlocked.
    DBList<int> UnLockId;
    DBDictionary<std::string, std::int64_t> TouchTime;
    DBDictionary<GamePlayMethod, int> AllMaxLv;
    DBDictionary<GamePlayMethod, int> AllUseLv;
    DBDictionary<GamePlayMethod, int> AllMaxSmallLv;
    DBDictionary<GamePlayMethod, int> AllUseSmallLv;

protected:
    void fields(FieldList& f) override;

    bool vibration = true;
    bool musicEffect = true;
    bool musicBg = true;
    bool removeAd = false;
    bool hasCrossGame = false;
    int cardBoxLv = 1;
    int playerLv = 1;
    std::string openMainBoxLv = "0_0";
    std::vector<std::string> guideId;
    guideArgs guideRecord;
    std::vector<int> unLockId;
    bool mGameGuide = false;
    engine::OrderedMap<std::string, std::int64_t> touchTime;
    bool rougeFirst = false;
    std::string reserveSkill;
    int getPlayerLvAward = 1;
    int signCrossLv = 0;
    PerMode allMaxLv;
    PerMode allUseLv;
    PerMode allMaxSmallLv;
    PerMode allUseSmallLv;
    // Once an int, and saved as one still.
    StoreInteger offlineBeginTime;
};

class UserDB : public UserBase {
public:
    // These also start or stop the sound.
    void setMusicEffect(bool value) override;
    void setMusicBg(bool value) override;

    // The properties below are those of the current play mode.

    // The chapter selected for play.
    int UseLv();
    void setUseLv(int value);
    // The best chapter reached. Setting it only ever raises it.
    int MaxLv();
    void setMaxLv(int value);
    // The wave reached in the current battle.
    int UseSmallLv();
    void setUseSmallLv(int value);
    // The best wave of the best chapter. Setting it does nothing while an older chapter is selected.
    int MaxSmallLv();
    void setMaxSmallLv(int value);
    // The chapter that was selected before the last `addLv`: after a win, the one just played. Not saved.
    int CurrLv();
    void setCurrLv(int value);
    int CurrSmallLv();
    void setCurrSmallLv(int value) { m_CurrSmallLv = value; }
    // The mode's first and last chapter. They throw when the chapter table doesn't mark them.
    int LevelMinId();
    int LevelMaxId();

    int getLevelMinId(GamePlayMethod mode);
    int getLevelMaxId(GamePlayMethod mode);
    // A mode's best chapter. For a mode never played the first throws and the second gives 1.
    int getModleMaxLv(GamePlayMethod mode) const { return AllMaxLv[mode]; }
    int getModeMaxLv(GamePlayMethod mode) const { return AllMaxLv.valueOr(mode, 1); }

    // Moves the selected chapter, after a battle or a choice on the map.
    void addLv(int add, bool hasLevelWin);
    // Waves are recorded by `setUseSmallLv`; this changes nothing.
    void addSmallLv(int /*add*/) {}

    // No condition is always met. The condition's symbol is not consulted: the test is "at least".
    bool canUnLock(const std::optional<unLockArgs>& arg) const;

    std::vector<lockArg> lockList;

protected:
    void fields(FieldList& f) override;

private:
    PerMode m_CurrLv;
    int m_CurrSmallLv = -1;
    PerMode m_LevelMaxId;
    PerMode m_LevelMinId;
};

}  // namespace game
