/*
 * Moves the clock before taking anything in, so whatever the later steps run comes after the
 * advance.
 */
#include "engine/platform/platform.h"

#include "engine/base/date_time.h"
#include "engine/base/jobs.h"
#include "engine/platform/bridge.h"
#include "engine/platform/http.h"

namespace engine {

void pollPlatform(double realSeconds) {
    wallClock().advance(realSeconds);
    bridge().deliver();
    http().poll();
    reportBackgroundErrors();
}

}  // namespace engine
