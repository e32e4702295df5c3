/*
 * Brings the first-launch facts up to date as they are read, and builds the roster strings for
 * analytics. The day count and the newcomer flag both go through endOfFirstDay, which reads
 * SignIsNewTime, so whichever is asked first may be the call that stores the start. The roster
 * methods keep nothing and rebuild their string on each call.
 */
#include "data/user/thinking_db.h"

#include "core/prelude.h"
#include "data/db.h"
#include "engine/platform/device.h"
#include "util/time_tools.h"

namespace game {
namespace {

void appendPair(std::string& roster, int id, Decimal value) {
    // The bar goes in front of a pair, and only when the roster already has text, so none leads or
    // trails.
    roster += fmt::format("{}{}:{}", roster.empty() ? "" : "|", id, value);
}

}  // namespace

bool ThinkingDB::IsFristJoin() {
    if (!isFristJoin) save(&isFristJoin);
    return isFristJoin;
}

const std::string& ThinkingDB::Version() {
    if (version.empty()) setVersion(appInfo().version);
    return version;
}

std::int64_t ThinkingDB::SignIsNewTime() {
    // A damaged save may hold a start that is no moment at all: that is said once, and the player counts as new today.
    if (signIsNewTime != -1 &&
        !contain("the saved ThinkingDB.signIsNewTime", [this] { Tools::TimeStampToDateTime(signIsNewTime, true); }))
        signIsNewTime = -1;
    if (signIsNewTime == -1) setSignIsNewTime(now());
    return signIsNewTime;
}

bool ThinkingDB::IsNew() {
    // Once cleared, the flag short-circuits the test, so turning the clock back doesn't make the
    // player new again.
    if (isNew && now() > endOfFirstDay()) setIsNew(false);
    return isNew;
}

std::int64_t ThinkingDB::startAppTime() {
    if (m_startAppTime == -1) m_startAppTime = now();
    return m_startAppTime;
}

int ThinkingDB::Creation_Days() {
    // Adding a day turns the distance from the first day's end into one from its start: an hour
    // before that end gives 23 h / 24 h = 0, an hour after it 25 h / 24 h = 1.
    return static_cast<int>((now() - endOfFirstDay() + Tools::kSecondsPerDay) / Tools::kSecondsPerDay);
}

std::int64_t ThinkingDB::endOfFirstDay() {
    return Tools::calTomorrow(SignIsNewTime());
}

std::string ThinkingDB::returnHeroStr(std::string_view typeStr) const {
    std::string roster;
    for (const auto& [id, hero] : DB::Hero().HasHero) {
        appendPair(roster, id, typeStr == "lv" ? hero.lv : DB::Mat().getMat(id)->count);
    }
    return roster;
}

std::string ThinkingDB::returnFightHeroStr() const {
    std::string roster;
    for (const int id : DB::Hero().FightHero) appendPair(roster, id, DB::Hero().GetHeroLevel(id));
    return roster;
}

std::string ThinkingDB::returnKeyStr() const {
    std::string roster;
    for (const char* tag : {"key1", "key2", "key3"}) {
        const Record<MatArg> keys = DB::Mat().getMat(tag);
        appendPair(roster, keys->id, keys->count);
    }
    return roster;
}

}  // namespace game
