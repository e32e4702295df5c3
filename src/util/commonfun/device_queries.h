// The network, the battery and the player's permissions.
#pragma once

#include "engine/platform/device.h"

namespace game {

enum class EnumNetWorkState { None = -1, No, Wif, Mobile };

namespace Commonfun {

inline EnumNetWorkState GetNetWorkState() {
    switch (engine::device().reachability) {
        case engine::Reachability::NotReachable: return EnumNetWorkState::No;
        case engine::Reachability::LocalNetwork: return EnumNetWorkState::Wif;
        case engine::Reachability::CarrierData: return EnumNetWorkState::Mobile;
    }
    return EnumNetWorkState::None;
}

inline bool GetNetWorkIsOpen() {
    const EnumNetWorkState state = GetNetWorkState();
    return state == EnumNetWorkState::Wif || state == EnumNetWorkState::Mobile;
}

inline bool GetUserAuthorization(engine::Permission kind) {
    return engine::device().granted.contains(kind);
}

// In per cent; negative when there is no telling.
inline float GetBatteryLevel() {
    return engine::device().batteryLevel * 100;
}

}  // namespace Commonfun
}  // namespace game
