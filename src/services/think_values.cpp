/*
 * Gives the event functions a common way to send, turning property lists into JSON for ThinkEvent,
 * and prepares the values that several of them share.
 */
#include "services/think_values.h"

#include "core/prelude.h"
#include "data/db.h"
#include "util/time_tools.h"

namespace game::think {

void send(std::string_view event, Properties properties, std::string_view description) {
    ThinkEvent::sendEvent(event, Json::object(std::move(properties)), description);
}

void setUserProperty(std::string name, Json value) {
    ThinkEvent::UserSet(Json::object({{std::move(name), std::move(value)}}), "");
}

Decimal held(std::string_view tag) {
    return DB::Mat().getMat(tag)->count;
}

std::string itemList(const ReduceList& list) {
    std::vector<std::string> entries;
    // Amounts keep their sign, so 5 taken from material 3 reads "3:-5".
    for (const reduceArg& entry : list) entries.push_back(fmt::format("{}:{}", entry.id, entry.count));
    return join(entries, "|");
}

std::string registerTime() {
    return Tools::TimeStampToDateTime(DB::Thinking().SignIsNewTime(), true).toString();
}

}  // namespace game::think
