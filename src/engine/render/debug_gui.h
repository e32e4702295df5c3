// The immediate-mode GUI of the developer tools. A tool describes its controls anew in every frame's GUI pass and
// learns of a click from the call that draws the button. It lies over the whole game, and the game doesn't get the
// input that its controls take. Rectangles here are screen pixels from the TOP left. Tags in texts are dropped, except
// that a size tag at the start sets the font size.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/delegate.h"
#include "engine/base/math.h"
#include "engine/text/text_block.h"

namespace engine {

class Component;

struct GuiStyle {
    int fontSize = 0;  // In pixels; zero suits the screen.
    Color color = kWhite;
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

class DebugGui {
public:
    DebugGui();
    ~DebugGui();

    // `onGui` is called in every pass while its owner is active and enabled. The controls below work only inside it.
    void add(Component& owner, Action<> onGui);
    // The engine's, once a frame, with or without a window.
    void runPass();

    // -- Controls at a given place

    bool button(const Rect& rect, const Color& tint = kWhite);
    // A text whose style gives a size shrinks until it fits.
    void label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
    void box(const Rect& rect);
    void textField(const Rect& rect, std::string& text, const GuiStyle& style = {});
    // Gives the rectangle after the player has dragged it by its title bar.
    Rect window(int id, const Rect& rect, std::string_view title, const std::function<void()>& contents);

    // -- Controls that follow one another, down from the top of the window or of the screen

    bool button(std::string_view text, const GuiStyle& style = {}, std::string_view tooltip = {});
    void label(std::string_view text, const GuiStyle& style = {});
    // Gives the new state.
    bool toggle(bool on, std::string_view text, std::string_view tooltip = {});
    // The next control goes beside the last one.
    void sameLine();
    // Takes the room that is left, less one row below it. Gives the new position.
    Vec2 scrollView(Vec2 position, const std::function<void()>& contents);

private:
    struct State;
    std::unique_ptr<State> state_;
};

DebugGui& debugGui();

}  // namespace engine
