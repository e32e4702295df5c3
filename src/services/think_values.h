// What several analytics events read from the player's data, and the short way in which they all send.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/reduce_arg.h"
#include "engine/base/json.h"
#include "services/think_event.h"

namespace game::think {

using Properties = std::vector<engine::Json::Member>;

void send(std::string_view event, Properties properties, std::string_view description);
void setUserProperty(std::string name, engine::Json value);

// The player's holding of the material with that tag.
engine::Decimal held(std::string_view tag);
// "id:amount|id:amount".
std::string itemList(const ReduceList& list);
// When the player first played, in UTC.
std::string registerTime();

}  // namespace game::think
