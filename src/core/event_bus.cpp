/*
 * Provides the shared bus and looks up event names for its messages.
 */
#include "core/event_bus.h"

#include "core/single_instance.h"

// This is the enumeration's last value, so an event appended after it must take its place here.
template <>
inline constexpr int engine::kEnumLimit<game::GameEventEnum> = static_cast<int>(game::GameEventEnum::GameRougeDarkShow);

namespace game {

std::string_view EventRules<GameEventEnum>::name(int event) {
    return enumName(static_cast<GameEventEnum>(event));
}

EventController<GameEventEnum>& GEM() {
    return SingleInstance<EventController<GameEventEnum>>::instance();
}

}  // namespace game
