// The game's button: it clicks aloud. Every button of the UI kit is one.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/ui/button.h"

namespace game {

class MButton : public Button {
public:
    void fields(Fields& f) override;
    void onPointerClick(PointerEvent& event) override;

    std::string music = "Sound/Click.mp3";
    std::string thinkEvent;
};

}  // namespace game
