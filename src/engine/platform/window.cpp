/*
 * Opens the window through SDL and carries each frame between the system and the game.
 * `pumpEvents` turns SDL's events into `InputQueue` entries, `waitForFrame` paces the loop and
 * gives the time step, and `present` draws the stage. They share `State`: its viewport, kept
 * current by `followSize`, places both the picture and the pointer, and `frameStart` serves pacing
 * and timing alike.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/platform/device.h"
#include "engine/platform/graphics_device.h"
#include "engine/platform/input_queue.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

// Every picture is drawn anew for a new size, so the old frame is stretched until the player has stopped resizing.
constexpr std::chrono::milliseconds kResizeSettles(150);
constexpr Vec2i kSmallest{270, 480};

// Keys that aren't listed give no key events; what they type still arrives as text.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_AC_BACK, Key::Escape},
                                                 {SDLK_RETURN, Key::Return},
                                                 {SDLK_KP_ENTER, Key::Return},
                                                 {SDLK_SPACE, Key::Space},
                                                 {SDLK_PAUSE, Key::Break},
                                                 {SDLK_MENU, Key::Menu},
                                                 {SDLK_APPLICATION, Key::Menu},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_HOME, Key::Home},
                                                 {SDLK_END, Key::End}};

// Left to itself SDL falls back on a driver that shows nothing, and the game would run where nobody can see it.
void startVideo() {
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise ask an X11 desktop to switch off its compositor while the game runs.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("There is no display to open the game's window on ({}).", SDL_GetError());
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // These drivers are accepted when the hint, or the environment variable behind it, is set.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("There is no display to open the game's window on. Start it from a desktop.");
    }
}

Vec2i openingSize(const Window::Options& options) {
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    // Stands in when SDL can't tell the usable area.
    SDL_Rect desktop{0, 0, 0, Screen::kDesignHeight / 2};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Leaves room for the title bar.
    const int height = std::max(kSmallest.y, desktop.h * 93 / 100);
    // Multiplies before dividing, since these are integers. A usable height of 1080 gives a window
    // 1004 high.
    return {height * Screen::kDesignWidth / Screen::kDesignHeight, height};
}
}  // namespace

// The largest centred area between 9:21 and 3:4. A window of 1920x1080 gives 810x1080 at x 555;
// one of 900x2400 gives 900x2100 at y 150; one of 1080x2400 is filled.
Rect letterbox(Vec2i window) {
    // With a height of 1, the width would come out as 0 and `toScreen` would divide by it.
    window = glm::max(window, Vec2i(2));
    const Vec2i size{std::min(window.x, window.y * 3 / 4), std::min(window.y, window.x * 21 / 9)};
    const Vec2i corner = (window - size) / 2;
    return Rect::between(corner, corner + size);
}

struct Window::State {
    // The graphics device lets go of the window before it is destroyed, and video ends last.
    ~State() {
        if (!window) return;
        global<GraphicsDevice>().detach();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The viewport follows the window at once, but the resolution only after the size has held
    // still for 150 ms; each further change restarts the wait. The first size applies immediately.
    // Going from 1920x1080 to 1800x1080 only moves the viewport, which stays 810x1080, so nothing
    // is redrawn for it.
    void followSize() {
        const Rect now = letterbox(global<GraphicsDevice>().outputSize());
        if (now.size() != viewport.size()) resizeAt = viewport.empty() ? Clock::now() : Clock::now() + kResizeSettles;
        viewport = now;
        if (!resizeAt || Clock::now() < *resizeAt) return;
        screen().setResolution(toInt(viewport.width), toInt(viewport.height));
        resizeAt.reset();
    }

    // From the window's points, y down, which on a dense display aren't pixels.
    Vec2 toScreen(int x, int y) const {
        Vec2i points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        // Aims at the middle of the point. With 960x540 points over 1920x1080 pixels, point (480,
        // 270) becomes pixel (961, 541).
        const Vec2 pixel = (Vec2(x, y) + 0.5f) * Vec2(global<GraphicsDevice>().outputSize()) / Vec2(points);
        const Vec2 share = (pixel - viewport.min()) / viewport.size();
        // Flips y to count from the bottom. A pointer over the bars gives a position outside the
        // screen, which is not clamped.
        return Vec2(share.x, 1 - share.y) * screen().size();
    }

    // SDL reports the first finger as the mouse.
    void handle(const SDL_Event& event) {
        InputQueue& queue = global<InputQueue>();
        switch (event.type) {
            case SDL_QUIT: closed = true; break;
            case SDL_MOUSEMOTION:
                pointer = toScreen(event.motion.x, event.motion.y);
                queue.push({.kind = Kind::PointerMove, .position = pointer});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                pointer = toScreen(event.button.x, event.button.y);
                queue.push({.kind = event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                            .position = pointer});
                break;
            case SDL_MOUSEWHEEL:
                queue.push(
                    {.kind = Kind::Wheel, .position = pointer, .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                for (const auto& [code, key] : kKeys) {
                    // A held key gives one KeyDown, however long it repeats.
                    if (code != event.key.keysym.sym || event.key.repeat) continue;
                    queue.push({.kind = event.key.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp, .key = key});
                }
                break;
            case SDL_TEXTINPUT: queue.push({.kind = Kind::Text, .text = event.text.text}); break;
        }
    }

    // False once closed, so that closing a minimised window ends the wait in `pumpEvents`.
    bool minimised() const { return !closed && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED); }

    SDL_Window* window = nullptr;
    Rect viewport;
    std::optional<Clock::time_point> resizeAt;
    // The last known place, which wheel events are given.
    Vec2 pointer{};
    bool closed = false;
    Clock::time_point frameStart = Clock::now();
    Clock::time_point frameDue = frameStart;
};

Window::Window(const Options& options) : state_(std::make_unique<State>()) {
    startVideo();
    const Vec2i size = openingSize(options);
    state_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state_->window) fail("The game's window doesn't open ({}).", SDL_GetError());
    SDL_SetWindowMinimumSize(state_->window, kSmallest.x, kSmallest.y);
    // Must come before `followSize`, which asks the device for its output size.
    global<GraphicsDevice>().attach(state_->window);
    state_->followSize();
}

Window::~Window() = default;

std::string Window::systemLocale() {
    // SDL hands out the whole list as one block, so a single SDL_free releases it.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    // A null language ends the list, so here it means an empty one. Otherwise the result looks
    // like "pt_BR", or "pt" without a country.
    if (!first || !first->language) return "en";
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

bool Window::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) state_->handle(event);
    // While minimised the game stands still here, asleep until the next event, between the two
    // `onSuspended` calls.
    if (state_->minimised()) {
        if (onSuspended) onSuspended(true);
        while (state_->minimised() && SDL_WaitEvent(&event)) state_->handle(event);
        if (onSuspended) onSuspended(false);
        // Otherwise the next frame's time step would include the whole time spent minimised.
        state_->frameStart = state_->frameDue = Clock::now();
    }
    // Runs on every pump, not just on a resize event, because a delayed resolution change falls
    // due after the events have stopped.
    state_->followSize();
    return !state_->closed;
}

float Window::waitForFrame() {
    // A target of 0 or less counts as 1, which avoids dividing by zero; 60 gives about 16.7 ms.
    const std::chrono::nanoseconds frameTime(std::nano::den / std::max(device().targetFrameRate, 1));
    // A late frame is not made up for.
    state_->frameDue = std::max(state_->frameDue + frameTime, Clock::now());
    std::this_thread::sleep_until(state_->frameDue);
    // The step runs from one due time to the next, so a late wake-up from the sleep doesn't make
    // it jitter. If the last frame was due at 100 ms and it is now 130, this one is due at 130 and
    // the step is 30 ms.
    const Clock::time_point last = std::exchange(state_->frameStart, state_->frameDue);
    return std::chrono::duration<float>(state_->frameStart - last).count();
}

void Window::present() {
    const DrawList& list = stage().drawScreen();
    // Covers the time from the frame's start until its draw list is ready, without handing it to
    // the graphics device.
    screen().recordTiming({std::chrono::duration<double, std::milli>(Clock::now() - state_->frameStart).count()});
    SDL_ShowCursor(screen().cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    global<GraphicsDevice>().present(list, state_->viewport, screen().renderScale());
}

}  // namespace engine
