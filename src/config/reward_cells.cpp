/*
 * Turns the text of table cells into reward lists and conditions, handling blank cells and the "#"
 * separator here and leaving the entry syntax to CommonTools.
 */
#include "config/reward_cells.h"

#include "data/reduce_arg.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"

namespace game {
using namespace engine;

TransReduce TransReduce::Parse(std::string_view text) {
    if (isBlank(text)) return {};
    return {{CommonTools::splitReduce(text)}};
}

TransReduceList TransReduceList::Parse(std::string_view text) {
    TransReduceList cell;
    if (isBlank(text)) return cell;
    for (const auto& list : split(text, '#')) cell._data.push_back(CommonTools::splitReduce(list));
    return cell;
}

TransAppear TransAppear::Parse(std::string_view text) {
    if (isBlank(text)) return {};
    return {{CommonTools::splitAppear(text)}};
}

std::optional<unLockArgs> unLockParse::splitUnLockCondition(std::string_view text) {
    const auto pieces = split(text, '|');
    // Guards the three index reads below; further pieces are ignored. LevelOpen|>=|3 gives type
    // LevelOpen, symbol >= and sendNum 3.
    if (pieces.size() < 3) return std::nullopt;
    unLockArgs condition;
    condition.type = pieces[0];
    condition.symbol = pieces[1];
    condition.sendNum = parseInt(pieces[2]);
    return condition;
}

}  // namespace game
