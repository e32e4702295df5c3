// A piece of rich text laid out in a box: what a label holds, on a canvas or in the world. Layout is done in the box's
// own units, only after something has changed, and doesn't depend on the screen; glyphs are drawn at the size they
// really have there.
//
// Tags: <color=#RRGGBB[AA]> or <color=yellow>, <size=34>, <size=120%> or <size=+4>, <b>, <i>, <br>, <sprite=N> (the
// picture Art/Text/sprite_N) and <sprite=Art/UI/coin>. Anything else in angle brackets is ordinary text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

class DrawList;
struct TextLayout;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 36;
    // If above zero, text that doesn't fit its box shrinks as far as this.
    float minSize = 0;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    float lineSpacing = 1;
    // Both are shares of the font size. kOutline and kShadow are the house style for white text.
    float outline = 0;
    float shadow = 0;  // How far the outline is drawn out downward.
    Color outlineColor{0.169f, 0.106f, 0.239f, 1};

    static constexpr float kOutline = 0.1f;
    static constexpr float kShadow = 0.06f;

    bool operator==(const TextStyle&) const = default;
};

class TextBlock {
public:
    TextBlock();
    ~TextBlock();

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    // Setting what is already there costs nothing.
    void setText(std::string_view text);
    void setStyle(const TextStyle& style);

    // At full font size: the width without wrapping, and the height when wrapped to `width`.
    float preferredWidth();
    float preferredHeight(float width);

    // What it comes to in a box of this size, after shrinking and wrapping.
    const TextLayout& layout(Vec2 box);
    bool overflows(Vec2 box);

    // `color` is that of untagged text; its alpha fades everything, outline and pictures too.
    void draw(DrawList& list, const Rect& box, const Color& color, float grey = 0);

private:
    struct Cache;

    Cache& cache();

    std::string text_;
    TextStyle style_;
    std::unique_ptr<Cache> cache_;
    int drawnInFrame_ = -1;
    float drawnAtScale_ = 0;
};

// The text without its tags.
std::string plainText(std::string_view richText);

}  // namespace engine
