// A companion of the advertisement set-up: it hears whether the player allows tracking.
#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "engine/base/json.h"
#include "engine/platform/bridge.h"

namespace game {

struct RODadivDelegate {
    Action<const std::string&> OnATTTrackDelegate;
};

class RODadiv : public Component {
public:
    static void Initialize();
    static RODadivDelegate& Delegate() { return global<RODadivDelegate>(); }

    void TrackATT(const std::string& sEanble) { Delegate().OnATTTrackDelegate(sEanble); }
    bool receive(std::string_view message, const std::string& argument) override;

    // The dictionary as one of the shell's own JSON objects. Null, and logged, when the shell can't make one.
    static std::shared_ptr<NativeObject> ConvertDictionaryToJsonObject(const Json& dictionary);
};

}  // namespace game
