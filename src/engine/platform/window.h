// The game's window on a desktop: portrait, resizable, and letterboxed when it is wider than 3:4 or taller than 9:21.
// It needs a running Engine, and must be closed before that ends. The main loop is:
//   while (window.pumpEvents()) { engine.frame(window.waitForFrame()); window.present(); }
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace engine {

// The part of a window of that many pixels that shows the game.
Rect letterbox(Vec2i window);

class Window {
public:
    struct Options {
        std::string title;
        int width = 0;  // Zero: as tall as fits the desktop.
        int height = 0;
    };

    // Throws an Error that a player can understand if there is no display. Sets the screen's size.
    explicit Window(const Options& options);
    ~Window();

    // The system's language, such as "zh_CN", for Localization::followSystem.
    static std::string systemLocale();

    // Moves the system's events into the InputQueue. Sleeps for as long as the window is minimised. False once the
    // player has closed it.
    bool pumpEvents();
    // Holds the game to 60 frames a second, and gives the seconds since the last frame, time asleep left out.
    float waitForFrame();
    // Draws the game and shows it.
    void present();

    // Called with true before the sleep of a minimised window and with false after it: always in pairs, and no frame
    // runs between the two.
    std::function<void(bool)> onSuspended;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
