// A player's hands and patience. It works a running engine only through the pointer and the keys, and lets frames pass
// as it does. Whatever it cannot do throws an error that says why. Objects are named as in sight.h.
#pragma once

#include <functional>
#include <string_view>

#include "engine/engine.h"
#include "engine/platform/input_queue.h"
#include "playtest/sight.h"

namespace playtest {

class Player {
public:
    static constexpr double kPatience = 30;

    explicit Player(engine::Engine& engine) : engine_(engine) {}

    // Runs after every frame that a player lets pass, for whoever watches the game between frames.
    static inline std::function<void()> afterEachFrame;

    void frames(int count);
    void wait(double seconds);
    // Returns whether the condition came to hold in time.
    bool waitFor(const std::function<bool()>& condition, double seconds = kPatience);
    // Wait for the object to be visible, and for none of that name to be.
    Handle<GameObject> until(std::string_view name, double seconds = kPatience);
    void gone(std::string_view name, double seconds = kPatience);

    // Waits for the object, and a little for it to come to rest with nothing over it. Gives the point to aim at.
    Vec2 aim(std::string_view name);
    // The tap lands on whatever is on top there.
    void tap(std::string_view name) { tap(aim(name)); }
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);

    void press(Vec2 point);
    void moveTo(Vec2 point, double seconds = 0);
    void release();
    // Positive notches scroll up.
    void wheel(Vec2 point, float notches);
    void key(engine::Key key);

private:
    void send(engine::InputEvent event);

    engine::Engine& engine_;
};

}  // namespace playtest
