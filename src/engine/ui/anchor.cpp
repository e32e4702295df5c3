/*
 * Reads an anchor from template text, either as one of a table of names or as four numbers.
 */
#include "engine/ui/anchor.h"

#include <cctype>

namespace engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

constexpr NamedAnchor kNamedAnchors[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"fill", 0, 0, 1, 1},
    {"fill-x", 0, 0.5f, 1, 0.5f},       {"fill-y", 0.5f, 0, 0.5f, 1},
    {"fill-top", 0, 1, 1, 1},           {"fill-bottom", 0, 0, 1, 0},
    {"fill-left", 0, 0, 0, 1},          {"fill-right", 1, 0, 1, 1},
};

}  // namespace

void fromText(std::string_view text, Anchor& value) {
    for (const NamedAnchor& named : kNamedAnchors) {
        if (named.name != text) continue;
        const Vec2 min{named.minX, named.minY}, max{named.maxX, named.maxY};
        // The pivot goes to the middle of the anchors: "fill-top" spans (0, 1) to (1, 1) and gets
        // (0.5, 1).
        value = {min, max, (min + max) / 2.0f};
        return;
    }
    if (text.empty() || std::isalpha(static_cast<unsigned char>(text[0]))) fail("\"{}\" is no anchor", text);
    Vec4 numbers;
    fromText(text, numbers);
    // Numbers leave the pivot at its default: 0, 1, 1, 1 gives the anchors of "fill-top", but with
    // the pivot at (0.5, 0.5).
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

}  // namespace engine
