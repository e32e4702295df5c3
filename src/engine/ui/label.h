// Rich text in a rectangle; text_block.h lists the tags. A label with a `key` shows that entry of a string table and
// follows the language. Text that doesn't fit shrinks, down to `minSize`.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/localization.h"
#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

class Label : public Graphic {
public:
    Label();

    // text, key, table, size, minSize, wrap, align, valign, lineSpacing, outline, shadow, outlineColor
    void fields(Fields& f) override;
    void draw(DrawList& list, const Paint& paint) override;
    LayoutSize layoutSize(int axis) override;

    const std::string& text() const { return block_.text(); }
    // Also ends a binding made by `bind` or the `key` field.
    void setText(std::string_view text);
    // Shows the entry now, and again whenever the language changes.
    void bind(std::string key, TextVariables variables = {}, std::string_view table = kMainTextTable);

    const TextStyle& style() const { return block_.style(); }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    void setOutlineColor(Color outline);

    float preferredWidth() { return block_.preferredWidth(); }
    float preferredHeight() { return block_.preferredHeight(rectTransform().size().x); }
    // Whether the text sticks out of the rectangle even at its smallest.
    bool overflows() { return block_.overflows(rectTransform().size()); }

private:
    void show(std::string_view text);
    void showEntry();

    TextBlock block_;
    std::string table_;
    std::string key_;
    TextVariables variables_;
    bool followsLocale_ = false;
};

}  // namespace engine
