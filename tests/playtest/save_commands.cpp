/*
 * Puts a player's save into a wanted state and reads values back, through the game's own data
 * while it runs or, in editSave, through the stored settings while it is closed. Apart from
 * checkHoldings, the functions on live data go through waitForSave, which launches the game if
 * needed and returns only once that data is there. savedValue and setSavedValue understand names
 * in the same order: the hero prefix, then a number as a material, then the table of saved
 * numbers. Noted holdings are kept in the Playthrough, not in the game.
 */
#include "playtest/save_commands.h"

#include <climits>

#include "boot/asset_manager.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "config/guide_tables.h"
#include "config/hero_tables.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/base/json.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "playtest/playthrough.h"
#include "ui/meta/loading/login_manager.h"

namespace playtest {

using namespace game;

namespace {

constexpr std::string_view kHeroPrefix = "hero";
// A hero's cards are the material of the hero's id.
constexpr std::string_view kAllHeroCards = "cards";

// One entry of the table below. Both functions use 64 bits, so that fields of either width fit one
// type; the setters of int fields pass the value through narrow.
struct SavedNumber {
    std::string_view name;
    std::int64_t (*get)();
    void (*set)(std::int64_t);
};

// Both fields get the same number, so choosing an earlier chapter passes that on as the furthest
// one too.
void reachChapter(int chapter) {
    DB::User().setUseLv(chapter);
    DB::User().setMaxLv(chapter);
}

// As if the rewards of the levels on the way had been collected.
void reachLevel(int level) {
    DB::User().setPlayerLv(level);
    DB::User().setGetPlayerLvAward(level);
}

// A value that doesn't fit its field is refused rather than cut short.
int narrow(std::int64_t value) {
    // 3000000000, for instance, is refused, where a plain cast would make it -1294967296.
    if (value < INT_MIN || value > INT_MAX) fail("{} is beyond the saved value's range", value);
    return static_cast<int>(value);
}

constexpr SavedNumber kSavedNumbers[] = {
    {"chapter", []() -> std::int64_t { return DB::User().UseLv(); }, [](std::int64_t n) { reachChapter(narrow(n)); }},
    {"round", []() -> std::int64_t { return DB::User().MaxSmallLv(); },
     [](std::int64_t n) { DB::User().setMaxSmallLv(narrow(n)); }},
    {"level", []() -> std::int64_t { return DB::User().PlayerLv(); }, [](std::int64_t n) { reachLevel(narrow(n)); }},
    {"chestLevel", []() -> std::int64_t { return DB::User().CardBoxLv(); },
     [](std::int64_t n) { DB::User().setCardBoxLv(narrow(n)); }},
    {"passLevel", []() -> std::int64_t { return DB::Pass().LockListIndex(); },
     [](std::int64_t n) { DB::Pass().setLockListIndex(narrow(n)); }},
    // When idle rewards began to accrue, in Unix seconds.
    {"idleSince", []() -> std::int64_t { return DB::User().OfflineBeginTime(); },
     [](std::int64_t n) { DB::User().setOfflineBeginTime(n); }},
};

const SavedNumber& savedNumber(std::string_view name) {
    const auto found = std::ranges::find(kSavedNumbers, name, &SavedNumber::name);
    // Failing here means that a caller always gets a real entry, and the reference stays good
    // because the table is static.
    if (found == std::end(kSavedNumbers)) fail("the driver knows no saved value \"{}\"", name);
    return *found;
}

void waitForSave(Playthrough& play) {
    const auto loaded = [] { return DB::exists() && loginManager::Instance().isLogin(); };
    // player() launches a closed game, and waitFor gives up after its default of 30 seconds.
    if (!play.player().waitFor(loaded)) fail("the game didn't load its save");
}

void markAllAsSeen() {
    UserDB& user = DB::User();
    user.setGuideId(GetConfig<GuideIdConfigTable>()->Rows.keys());
    for (const auto& [id, feature] : GetConfig<UnLockConfigTable>()->Rows) {
        // Only features that the player can unlock as things stand are marked, so the chapter has
        // to be set before this runs. Later ones remain unseen, and those already marked aren't
        // added twice.
        if (user.canUnLock(feature->UnLockCondition) && !user.UnLockId.Contains(id)) user.UnLockId.Add(id);
    }
    DB::Hero().HeroUnlock();
    DB::First().setReturnUIMainShow(true);
}

}  // namespace

void waitUntilReady(Playthrough& play) {
    waitForSave(play);
    const auto ready = [] {
        // During a change of scene more than one can be loaded, so a single scene is asked for
        // besides the end of both kinds of loading.
        return world().sceneCount() == 1 && !AssetManager::Instance().isAsync && !StaticData::Instance().BehindLoad;
    };
    if (!play.player().waitFor(ready)) fail("the game is still loading");
    play.player().frames(10);
}

void startAtHome(Playthrough& play, int chapter, bool hasSeenAll) {
    waitForSave(play);
    DB::User().setHasCrossGame(true);
    DB::User().setMGameGuide(true);
    reachChapter(chapter);
    // The win that reaches this chapter sends the patrol out.
    if (chapter >= GetConfig<GamePlayConst>()->OfflineUnlock)
        DB::User().setOfflineBeginTime(TimeThread::Instance().crr_Time);
    if (hasSeenAll) markAllAsSeen();
    // The changes so far were made in a running game; the relaunch lets it start from them.
    play.close();
    waitUntilReady(play);
}

void give(Playthrough& play, std::string_view list) {
    waitForSave(play);
    // An entry with a negative count takes away, and a list that the player can't afford is an
    // error.
    if (!CommonTools::reduce(CommonTools::splitReduce(list, true), true).isEnough) fail("can't settle {}", list);
}

void reportTaskProgress(Playthrough& play, std::string_view kind, int count, std::string_view param) {
    waitForSave(play);
    taskType type{};
    fromText(kind, type);
    DB::Task().addTaskSign(type, count, param);
}

Decimal savedValue(Playthrough& play, std::string_view what) {
    waitForSave(play);
    // The prefix is tested first, since such a name is no number: "hero12" is the level of hero
    // 12, while "12" is the holding of material 12, that hero's cards.
    if (what.starts_with(kHeroPrefix)) return DB::Hero().GetHeroLevel(parseInt(what.substr(kHeroPrefix.size())));
    const std::optional<int> material = tryParseInt(what);
    if (!material) return savedNumber(what).get();
    const Record<MatArg> holding = DB::Mat().Contents.valueOr(*material);
    // A material without a record counts as none held.
    return holding ? holding->count : 0;
}

void setSavedValue(Playthrough& play, std::string_view what, std::int64_t value) {
    // Reading first also waits for the save, and it fails on an unknown name before anything is
    // changed.
    const Decimal before = savedValue(play, what);
    if (what.starts_with(kHeroPrefix)) {
        DB::Hero().HeroUpgrade(parseInt(what.substr(kHeroPrefix.size())), narrow(value));
    } else if (const std::optional<int> material = tryParseInt(what)) {
        // Materials are settled by the difference: with 120 held, a value of 500 adds 380 and a
        // value of 50 takes 70.
        CommonTools::reduce({reduceArg::material(*material, Decimal(value) - before)}, true);
    } else {
        savedNumber(what).set(value);
    }
}

void editSave(Playthrough& play, std::string_view key, std::string_view path, std::string_view value) {
    // The game must be closed before its save is opened here, or a running one could write its own
    // data over the edit.
    play.close();
    engine::Settings save;
    save.open(play.saveFolder());
    if (!save.hasKey(key)) fail("the save holds no {}", key);
    Json json = Json::parse(save.getString(key));
    // The pointer walks down inside json, so assigning through it changes the tree that is dumped
    // below. Each name on the path must exist already: a value can be replaced but no member
    // added.
    Json* member = &json;
    for (const std::string& name : split(path, '/')) {
        member = member->find(name);
        if (!member) fail("{} holds nothing at {}", key, path);
    }
    *member = Json::tryParse(value).value_or(Json(value));
    save.setString(key, json.dump());
    if (!save.commit()) fail("the save could not be written");
}

void setLineup(Playthrough& play, const std::vector<int>& heroes) {
    waitForSave(play);
    // Only the number of heroes is checked here, not whether the player owns them.
    if (heroes.size() != HeroDB::kLineupSize) fail("a lineup has {} heroes", HeroDB::kLineupSize);
    DB::Hero().FightHero.Set(heroes);
}

void checkHoldings(Playthrough& play) {
    // This launches the game but doesn't wait for the save, so a check straight after a launch may
    // find no data yet and pass.
    play.host();
    if (!DB::exists()) return;
    for (const auto& [id, holding] : DB::Mat().Contents) {
        if (holding->count < 0) fail("the player holds {} of material {}", holding->count.toString(), id);
    }
}

void noteHoldings(Playthrough& play) {
    waitForSave(play);
    // Without this, materials from an earlier note that are no longer in the save would keep their
    // old counts.
    play.notedHoldings.clear();
    for (const auto& [id, holding] : DB::Mat().Contents) play.notedHoldings[id] = holding->count;
}

Decimal gainSinceNote(Playthrough& play, std::string_view material) {
    if (material != kAllHeroCards) {
        const int id = parseInt(material);
        // A material that wasn't in the note reads as 0 there, so its whole holding counts as
        // gain.
        return savedValue(play, material) - play.notedHoldings[id];
    }
    Decimal gain;
    // Each hero's id is passed on as a material, so this adds up cards and not levels. Losses
    // count against gains: 3 more of one hero and 1 fewer of another make 2.
    for (const int hero : GetConfig<HeroConfigTable>()->Rows.keys()) gain += gainSinceNote(play, std::to_string(hero));
    return gain;
}

}  // namespace playtest
