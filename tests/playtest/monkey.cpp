#include "playtest/monkey.h"

#include "engine/render/screen.h"

namespace playtest {

void monkeyAction(Player& player, std::mt19937& random) {
    // The standard distributions differ between libraries; this doesn't.
    const auto share = [&] { return static_cast<float>(random() % 10000) / 10000; };
    const auto anywhere = [&] { return Vec2{share(), share()} * engine::screen().size(); };

    const std::vector<Handle<GameObject>> targets = tappableObjects();
    const float choice = share();
    if (choice < 0.6f && !targets.empty()) {
        player.tap(pointOn(*targets[random() % targets.size()]));
    } else if (choice < 0.72f) {
        player.tap(anywhere());
    } else if (choice < 0.92f) {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        player.drag(from, to, 0.05 + 0.3 * share());
    } else if (choice < 0.95f) {
        player.wheel(anywhere(), random() % 2 ? 3 : -3);
    } else {
        player.wait(3 * share());
    }
    // Often too short for an animation to end, which is where faults hide.
    player.wait(0.4 * share());
}

}  // namespace playtest
