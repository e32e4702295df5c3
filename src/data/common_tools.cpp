/*
 * Settles a list of gains and costs against the player's holdings, at once or after a video or
 * purchase. `reduce` puts the list into a shared `Run`, whose `check` works out which entries can
 * be met before `finish` books them and calls back. When the list has a gate, the ad or shop
 * callback calls `finish` later and keeps the `Run` alive until then. `resultReduce` prepares such
 * lists by turning formulas into differences from the present holding.
 */
#include "data/common_tools.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "boot/ui_manager.h"
#include "config/cells.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/ids.h"
#include "core/event_bus.h"
#include "core/game_clock.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/base/strings.h"
#include "services/ad_manager.h"
#include "services/iap_message.h"
#include "services/think_send.h"
#include "util/formula.h"
#include "util/text_tools.h"

namespace game {
namespace {

enum class EntryKind { Material, Video, Purchase, Hero, Other };

// A kind only has to contain its word, so matlimit and matcd are material entries too.
EntryKind kindOf(const reduceArg& entry) {
    // The first match wins, so a kind that contains both "mat" and "ad" is a material.
    if (Tools::Contains(entry.kind, "mat")) return EntryKind::Material;
    if (Tools::Contains(entry.kind, "ad")) return EntryKind::Video;
    if (Tools::Contains(entry.kind, "pay")) return EntryKind::Purchase;
    if (Tools::Contains(entry.kind, "hero")) return EntryKind::Hero;
    return EntryKind::Other;
}

bool isTimer(const reduceArg& entry) {
    return Tools::Contains(entry.kind, "limit") || Tools::Contains(entry.kind, "cd");
}

std::string productIdOf(const reduceArg& entry) {
    return ConfigManager::Instance().PayRef->payId(entry.id);
}

Decimal capped(Decimal count, int materialId) {
    // A cap of 0 means no limit. With a cap of 100, 90 + 20 comes to 100.
    const int cap = DB::Mat().GetMatInfo(materialId)->MaxNum;
    return cap != 0 && count >= cap ? cap : count;
}

void extendTimer(MatArg& holding, const reduceArg& entry) {
    const std::int64_t now = gameClock();
    timeDes& timer = holding.timer(toLower(entry.kind));
    // A timer that has run out starts again from now, or the added time would partly lie in the
    // past. At 1000, adding 60 to an end of 400 gives an end of 1060 and a `timeCD` of 60; an end
    // of 1030 with a `timeCD` of 50 becomes 1090 and 110.
    if (entry.rePlay || timer.endTime < now) timer = {.timeCD = 0, .endTime = now};
    timer.endTime += entry.count.toInt();
    timer.timeCD += entry.count.toInt();
}

void applyEntry(const reduceArg& entry) {
    const Record<MatArg> holding = DB::Mat().getMat(entry.id);
    if (entry.initV != reduceArg::kNoVersion) holding->initV = entry.initV;
    if (isTimer(entry))
        extendTimer(*holding, entry);
    else
        holding->count = capped(holding->count + entry.count, holding->id);
    DB::Mat().Contents.Set(holding->id, holding);
}

// By the entry's own id and its full amount, also where the cap cut the reward short.
void signTaskProgress(const reduceArg& entry) {
    // Costs count by their size, so -50 signs 50 as spent. The limit comes before `toInt`, so that
    // a larger amount still fits an int.
    const int amount = std::min<Decimal>(entry.count.abs(), std::numeric_limits<int>::max()).toInt();
    if (entry.count <= 0)
        DB::Task().addTaskSign(taskType::spendCurrency, amount, std::to_string(entry.id));
    else if (Tools::Contains(DB::Mat().GetMatInfo(entry.id)->Find, "heroCard"))
        DB::Task().addTaskSign(taskType::getCard, amount);
    else
        DB::Task().addTaskSign(taskType::getCurrency, amount, std::to_string(entry.id));
}

std::optional<std::string> shortageTipOf(int materialId) {
    switch (materialId) {
        case MaterialId::Gold: return "tipText_04";
        case MaterialId::Energy: return "tipText_noEnergy";
        case MaterialId::Diamond: return "tipText_05";
        default: return std::nullopt;
    }
}

// The settling of one list. It owns all that it needs, as it may outlast its caller while a video or a purchase runs.
struct Run : std::enable_shared_from_this<Run> {
    ReduceList list;
    Action<> act;
    Action<> failAct;
    reduceType flyMode = reduceType::none;
    std::vector<Vec3> startPos;

    reduceResultArg result;
    // The first entry that has to be waited for.
    std::optional<reduceArg> gate;
    bool finished = false;

    void check();
    void startVideo(const std::string& placement);
    void startPurchase();
    void finish(bool succeeded);
    void report(const std::string& thinkEventType) const;
    void showShortages() const;
};

void Run::check() {
    // What each holding would come to after the entries so far.
    OrderedMap<int, Decimal> balances;
    // Entries are weighed in order, so costs of the same material add up. With 100 held, -60
    // leaves 40, and a second -60 would give -20 and is refused; a refused entry leaves the
    // balance at 40.
    const auto canAfford = [&balances](const reduceArg& entry) {
        const Record<MatArg> holding = DB::Mat().getMat(entry.id);
        const Decimal balance = balances.valueOr(holding->id, holding->count) + entry.count;
        if (balance < 0) return false;
        // A timer entry moves an end time and not the count, so later entries still see the same
        // balance.
        if (!isTimer(entry)) balances.set(holding->id, capped(balance, holding->id));
        return true;
    };

    for (const reduceArg& entry : list) {
        const EntryKind kind = kindOf(entry);
        // `des` gets one answer per entry in the order of the list, which `showShortages` relies
        // on to pair them by index. Only a material that can be met gives true.
        result.des.push_back(kind == EntryKind::Material && canAfford(entry));
        switch (kind) {
            // A shortage after a video, purchase or hero entry makes this false again; one before
            // it is overruled.
            case EntryKind::Material: result.isEnough = result.isEnough && result.des.back(); break;
            // Looking the product up refuses an unknown one before anything starts.
            case EntryKind::Purchase: productIdOf(entry); [[fallthrough]];
            case EntryKind::Video:
                if (!gate) gate = entry;
                [[fallthrough]];
            // These three overrule whatever the entries before them found.
            case EntryKind::Hero: result.isEnough = true; break;
            case EntryKind::Other: break;
        }
    }
}

void Run::startVideo(const std::string& placement) {
    // Holding the `Run` here keeps it alive until the ad answers. A second answer is ignored, so
    // the callbacks run once.
    const auto onResult = [run = shared_from_this()](const std::string& outcome) {
        if (run->finished) return;
        const bool watched = outcome == "succ";
        if (watched) DB::Task().addTaskSign(taskType::video, 1);
        run->finish(watched);
    };
    try {
        AdManager::Instance().ShowRewardedVideo(onResult, placement);
    } catch (const std::exception&) {
        // The ad may have answered before the throw, and then `act` or `failAct` has already had
        // its turn.
        if (!finished) finish(false);
        throw;
    }
}

void Run::startPurchase() {
    const std::string productId = productIdOf(*gate);
    IAPMessage::Instance().Pay(productId, [run = shared_from_this(), productId](payState state) {
        if (run->finished) return;
        // Any other state counts as a failure and leads to `failAct`.
        const bool paid = state == payState::succ;
        // The money is gone by now, so no fault in analytics may stand between the player and the goods.
        if (paid) {
            contain("reporting a purchase", [&] {
                ThinkSend::Shoping_Commodity_Reward(productId, run->list);
                ThinkSend::Shoping_Commodity_Paid(productId, StaticData::Instance().googleOrderId);
            });
        }
        run->finish(paid);
    });
}

void Run::finish(bool succeeded) {
    // Set before the callbacks run, so that a throw from `act` inside `ShowRewardedVideo` doesn't
    // bring on `failAct` as well.
    finished = true;
    if (!succeeded) return failAct();

    // Holdings change only when each entry is a material that can be met. A list with a video,
    // purchase or hero entry books nothing here, and `act` is called all the same.
    if (std::ranges::find(result.des, false) == result.des.end()) {
        // The booking comes before `act`, so the callback already sees the new holdings.
        for (const reduceArg& entry : list) applyEntry(entry);
    }
    act();
    if (flyMode == reduceType::update) GEM().OnEvent(GameEventEnum::ResUpdate, list);
    if (flyMode == reduceType::fly) GEM().OnEvent(GameEventEnum::ResFly, startPos, list);
    GEM().OnEvent(GameEventEnum::UnLockPosEvent);
}

void Run::report(const std::string& thinkEventType) const {
    ThinkSend::checkReduce(list, thinkEventType);
    for (const reduceArg& entry : list) {
        // Only the exact word counts towards tasks, so timer kinds such as matcd are left out.
        if (equalsIgnoreCase(entry.kind, "mat")) signTaskProgress(entry);
    }
}

void Run::showShortages() const {
    for (std::size_t index = 0; index < list.size(); ++index) {
        const auto tip = shortageTipOf(list[index].id);
        if (tip && !result.des[index]) UIManager::Instance().ShowUI("UI/UICommon/UITips", *tip, true);
    }
}

struct ScreenValues {
    bool isShowBanner = true;
    std::string SenceName;
};

}  // namespace

reduceResultArg CommonTools::reduce(ReduceList list, bool isTrue, std::string thinkEventType, std::string adPlacement,
                                    Action<> act, Action<> failAct, reduceType flyMode, std::vector<Vec3> startPos) {
    const auto run = std::make_shared<Run>();
    run->list = std::move(list);
    run->act = std::move(act);
    run->failAct = std::move(failAct);
    run->flyMode = flyMode;
    run->startPos = std::move(startPos);

    run->check();
    // Without `isTrue` this is a mere question: no callback runs and nothing is booked.
    if (!isTrue) return run->result;

    if (run->gate) {
        if (kindOf(*run->gate) == EntryKind::Video)
            run->startVideo(adPlacement);
        else
            run->startPurchase();
        // This is false whatever `check` found, because the outcome is told through `act` or
        // `failAct`.
        return {.isEnough = false, .des = run->result.des};
    }

    run->finish(run->result.isEnough);
    if (run->result.isEnough)
        run->report(thinkEventType);
    else
        run->showShortages();
    return run->result;
}

void CommonTools::resultReduce(ReduceList& list, int id, std::string_view formulas, float initV,
                               Record<MatArg> holding) {
    // A caller may pass a holding to reckon from; a null one is looked up by id.
    if (!holding) holding = DB::Mat().getMat(id);
    for (const std::string& formula : split(formulas, '_')) {
        // The word that stands for the present value is also the kind of entry that the formula gives.
        reduceArg entry{.kind = wordOfGrantFormula(formula), .id = id, .initV = initV};
        // The entry has to hold a change, but the formula gives a new total, so the present value
        // is taken off again. If the word is mat and 30 are held, "mat*2" becomes "30*2-30" and
        // gives 30. For a timer, the present value is its end time. Nothing is booked in between,
        // so each formula starts from the same holding.
        const std::string present = (isTimer(entry) ? holding->timer(entry.kind).endTime : holding->count).toString();
        const std::string difference = Tools::replaceDialog(formula, entry.kind, present) + "-" + present;
        entry.count = Tools::stringToFormula(difference).truncate();
        list.push_back(std::move(entry));
    }
}

// The reference leads into shared global state, so assigning to the result changes the value for
// every caller. `SenceName` works the same way.
bool& CommonTools::isShowBanner() {
    return global<ScreenValues>().isShowBanner;
}

std::string& CommonTools::SenceName() {
    return global<ScreenValues>().SenceName;
}

}  // namespace game
