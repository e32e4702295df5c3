// What the advertisement layers exchange with their callers and with the shell.
#pragma once

#include <string>

#include "engine/base/delegate.h"

namespace game {

// Told "succ" or "fail"; the proxy's listeners get the shell's text instead.
using AdCallback = engine::Action<const std::string&>;

// The result of a shown advertisement, as JSON.
struct AdResponseConfig {
    std::string Placement;
    std::string Status;
    std::string Mediation;

    void fields(auto& f) {
        f("Placement", Placement);
        f("Status", Status);
        f("Mediation", Mediation);
    }
};

// What one showing earned.
struct AdImpressionData {
    std::string AdsType;
    std::string Mediation;
    std::string AdUnit;
    float Value = 0;
    std::string Precision;
    std::string Placement;
    std::string CurrencyCode;
};

}  // namespace game
