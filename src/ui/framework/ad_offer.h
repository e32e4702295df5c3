// A widget that may be offering a video advertisement; the pay button is one. The screen that holds it asks it to
// report the offer when the screen opens.
#pragma once

namespace game {

class AdOffer {
public:
    // Sends the ad-show event if an advertisement is on offer, and returns whether it did.
    virtual bool AdShowLog() = 0;

protected:
    ~AdOffer() = default;
};

}  // namespace game
