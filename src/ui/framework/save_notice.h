// The strip that says, above every screen, that the game can't save the player's progress at the moment, and why. It
// comes as commits begin to fail and goes as soon as one succeeds. It lies in the top bar, over the counters, where no
// screen has a button, and lets every tap through.
#pragma once

#include "core/prelude.h"
#include "engine/platform/settings.h"

namespace engine {
class Label;
}

namespace game {

class SaveNotice : public Component {
public:
    // From now on, for the rest of the run, the store's failures are shown.
    static void follow();

    void fields(Fields& f) override;

    Handle<Label> reason;

private:
    static void onFailureChanged();
    void tell(SaveTrouble trouble);
};

}  // namespace game
