// What nearly every file of the game uses: the engine's common headers, with their names brought into `game`.
#pragma once

#include "engine/base/delegate.h"
#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/task.h"
#include "engine/scene/time.h"

namespace game {
using namespace engine;
}  // namespace game
