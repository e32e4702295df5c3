/*
 * Sends one event per change of connection; update stays idle until joinGame has found the device
 * online.
 */
#include "services/wifi_check.h"

#include "core/event_bus.h"
#include "core/records/wait_arg.h"
#include "engine/platform/device.h"

namespace game {

void wifiCheck::joinGame() {
    if (device().online()) canOnLine = isJoinGame = true;
}

void wifiCheck::update() {
    if (!isJoinGame || device().online() == canOnLine) return;
    if (canOnLine) {
        GEM().OnEvent(GameEventEnum::OpenUINetWork, waitArg{.linkStr = "waitNetWork", .str = "find"});
    } else {
        GEM().OnEvent(GameEventEnum::CloseUINetWork, waitArg{.linkStr = "waitNetWork"});
    }
    // Flipped so that the next frame sees no difference and stays silent.
    canOnLine = !canOnLine;
}

}  // namespace game
