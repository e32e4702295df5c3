// The game's one event bus, through which its parts tell each other what happened without knowing each other.
//
//   GEM().AddEvent(GameEventEnum::ResUpdate, this, &resObj::onUpdate);
//   GEM().RemoveEvent(GameEventEnum::ResUpdate, this, &resObj::onUpdate);
//   GEM().OnEvent(GameEventEnum::HeroUpdate, id, level, oldLevel);
#pragma once

#include "core/event_controller.h"
#include "core/game_event.h"

namespace game {

// "Game event manager".
EventController<GameEventEnum>& GEM();

}  // namespace game
