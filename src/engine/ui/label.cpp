#include "engine/ui/label.h"

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace engine {

Label::Label() {
    TextStyle style;
    style.minSize = 24;
    block_.setStyle(style);
}

void Label::fields(Fields& f) {
    Graphic::fields(f);
    TextStyle style = block_.style();
    f("size", style.size);
    f("minSize", style.minSize);
    f("wrap", style.wrap);
    f("align", style.align);
    f("valign", style.valign);
    f("lineSpacing", style.lineSpacing);
    f("outline", style.outline);
    f("shadow", style.shadow);
    f("outlineColor", style.outlineColor);
    style.minSize = std::min(style.minSize, style.size);
    setStyle(style);

    std::string table(kMainTextTable);
    f("table", table);
    if (const auto text = f.get<std::string>("text")) setText(*text);
    if (const auto key = f.get<std::string>("key")) bind(*key, {}, table);
}

void Label::draw(DrawList& list, const Paint& paint) {
    block_.draw(list, rectTransform().rect(), paint.tint, paint.grey);
}

LayoutSize Label::layoutSize(int axis) {
    // A label can give up width, since its text wraps or shrinks.
    return {0, std::ceil(axis == 0 ? preferredWidth() : preferredHeight())};
}

void Label::setText(std::string_view text) {
    key_.clear();
    show(text);
}

void Label::bind(std::string key, TextVariables variables, std::string_view table) {
    key_ = std::move(key);
    variables_ = std::move(variables);
    table_ = table;
    if (!std::exchange(followsLocale_, true)) localization().localeChanged.add(this, &Label::showEntry);
    showEntry();
}

void Label::setStyle(const TextStyle& style) {
    if (style == block_.style()) return;
    block_.setStyle(style);
    markLayoutDirty(gameObject());
}

void Label::setFontSize(float size) {
    TextStyle changed = style();
    changed.size = size;
    setStyle(changed);
}

void Label::setOutlineColor(Color outline) {
    TextStyle changed = style();
    changed.outlineColor = outline;
    setStyle(changed);
}

void Label::show(std::string_view text) {
    if (text == block_.text()) return;
    block_.setText(text);
    markLayoutDirty(gameObject());
}

void Label::showEntry() {
    if (key_.empty()) return;
    // Said here, where the object that names the text is known.
    if (!localization().table(table_)->find(key_)) {
        logError("{}: the string table {} has no text \"{}\"", gameObject().path(), table_, key_);
        return show(key_);
    }
    show(localization().text(table_, key_, variables_));
}

}  // namespace engine
