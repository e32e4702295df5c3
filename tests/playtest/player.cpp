/*
 * Turns a player's gestures into queued input events and lets the engine run while they play out.
 * Each event goes through send, which runs a frame after queueing it, so the parts of a gesture
 * reach the game in separate frames. Waiting is counted in frames, not on a real clock. The last
 * pointer position is a global shared by all Player objects, and moveTo and release carry on from
 * it.
 */
#include "playtest/player.h"

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/ui/event_system.h"

namespace playtest {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

constexpr double kSettlingSeconds = 2;
constexpr int kFramesAtRest = 3;
// Looking costs more than a frame does.
constexpr int kFramesPerLook = 2;

// The game's own idea of the pointer misses whatever the debug GUI has taken.
struct Finger {
    Vec2 position{0};
};

// Rounds to the nearest whole frame, so less than half a frame is no wait at all.
int frameCount(double seconds) {
    return toInt(std::round(seconds / Engine::kFrameSeconds));
}

}  // namespace

void Player::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_.frame();
        if (afterEachFrame) afterEachFrame();
    }
}

void Player::wait(double seconds) {
    frames(frameCount(seconds));
}

bool Player::waitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time is, so even zero seconds allow one look. An odd
    // count runs one frame over: 5 frames become three rounds of 2.
    for (int left = frameCount(seconds); !condition(); left -= kFramesPerLook) {
        if (left <= 0) return false;
        frames(kFramesPerLook);
    }
    return true;
}

Handle<GameObject> Player::until(std::string_view name, double seconds) {
    if (!waitFor([&] { return !findAll(name).empty(); }, seconds)) fail("no {} to be seen in {} s", name, seconds);
    return find(name);
}

void Player::gone(std::string_view name, double seconds) {
    if (!waitFor([&] { return findAll(name).empty(); }, seconds)) fail("{} is still there after {} s", name, seconds);
}

Vec2 Player::aim(std::string_view name) {
    Vec2 point = pointOn(*until(name));
    int atRest = 0;
    const auto isReady = [&] {
        const Handle<GameObject> object = find(name);
        if (!object) return false;
        // The newest point replaces the old one at each look, so that the caller gets the latest
        // position even if the object never settles.
        const Vec2 before = std::exchange(point, pointOn(*object));
        // A larger move starts the count again. The first look compares with the point taken just
        // before, so an object at rest passes on the third look, four frames in.
        atRest = glm::distance(before, point) < 0.5f ? atRest + 1 : 0;
        return atRest >= kFramesAtRest && EventSystem::inputEnabled() && !coverOf(*object);
    };
    // The result is ignored on purpose: after two seconds of movement or cover the latest point is
    // returned all the same.
    waitFor(isReady, kSettlingSeconds);
    return point;
}

void Player::tap(Vec2 point) {
    press(point);
    frames(2);
    release();
}

void Player::drag(Vec2 from, Vec2 to, double seconds) {
    press(from);
    moveTo(to, seconds);
    release();
}

void Player::press(Vec2 point) {
    send({.kind = Kind::PointerDown, .position = point});
}

void Player::moveTo(Vec2 point, double seconds) {
    const Vec2 from = global<Finger>().position;
    // At least one step, so a move in no time still sends its event.
    const int steps = std::max(frameCount(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        send({.kind = Kind::PointerMove, .position = step == steps ? point : lerpUnclamped(from, point, share)});
    }
}

void Player::release() {
    send({.kind = Kind::PointerUp, .position = global<Finger>().position});
}

void Player::wheel(Vec2 point, float notches) {
    send({.kind = Kind::Wheel, .position = point, .wheel = {0, notches}});
}

void Player::key(Key key) {
    send({.kind = Kind::KeyDown, .key = key});
    send({.kind = Kind::KeyUp, .key = key});
}

void Player::send(InputEvent event) {
    // Key events carry no position of their own and must not move the finger.
    if (event.key == Key::None) global<Finger>().position = event.position;
    global<InputQueue>().push(std::move(event));
    frames(1);
}

}  // namespace playtest
