// What the player gains in a battle, and for finishing a level.
#include "battle/game_controller.h"
#include "config/economy_tables.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "util/text_tools.h"

namespace game {
namespace {

bool isHeroPiece(int materialId) {
    const Row<MaterialConfig> material = DB::Mat().GetMatInfo(materialId);
    return Tools::Contains(material->Find, "heroPiece") || Tools::Contains(material->Find, "heroRandomPiece");
}

}  // namespace

void StaticData::addTaskCompleteNum(int materialId, Decimal count, Vec3 pos, Action<> act) {
    // Potions go straight into the battle's power and are not entered in taskCompleteNum, so they
    // don't show up among the collected materials.
    if (materialId == DB::Mat().getMat("potion")->id) {
        GameControl->changePower(count.toInt(), false);
    } else {
        taskCompleteNum[materialId] += count;
    }

    // With nothing to fly, no landing would ever run the callback, so it runs at once.
    if (count == 0) {
        act();
    } else if (act) {
        GEM().OnEvent(GameEventEnum::GameResFly2, materialId, count, pos, act);
    } else {
        GEM().OnEvent(GameEventEnum::GameResFly, materialId, count, pos);
    }
}

ReduceList StaticData::calGameAward(const OrderedMap<int, Decimal>& dic) {
    ReduceList award;
    for (const auto& [id, count] : dic) award.push_back(reduceArg::material(id, count));
    return award;
}

void StaticData::signAward(OrderedMap<int, Decimal> dic, const std::string& types, bool isWin) {
    // Walks the keys rather than the map itself, since entries are erased on the way.
    for (const int id : dic.keys()) {
        if (!isWin && isHeroPiece(id)) dic.erase(id);
    }
    const ReduceList award = calGameAward(dic);
    CommonTools::reduce(award, true, types);

    if (types == "WinGetDouble") {
        // The bonus is added onto the award signed before it, so that one must come first. With 50
        // of a material earlier and 50 now, gameAwardData shows 100 and gameDoubleAwardData 50. A
        // material that the earlier award lacks appears only in the second list.
        for (reduceArg& earlier : gameAwardData) earlier.count += dic.valueOr(earlier.id);
        gameDoubleAwardData = award;
    } else {
        gameAwardData = award;
    }
    // Sent once the lists are up to date, for listeners that read them.
    GEM().OnEvent(GameEventEnum::UIStarAwardUpdate);
}

}  // namespace game
