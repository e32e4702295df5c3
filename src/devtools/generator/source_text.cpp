/*
 * Reads cells with checked bounds and turns patterns and values into lines of source text, which
 * the generators append to one another with `+=`.
 */
#include "devtools/generator/source_text.h"

#include "core/prelude.h"
#include "engine/base/strings.h"

namespace game::Commonfun {

const TextList& rowOf(const Sheet& sheet, std::size_t row) {
    if (row >= sheet.size()) fail("a sheet of {} rows has no row {}", sheet.size(), row);
    return sheet[row];
}

const std::string& cellOf(const TextList& row, std::size_t column) {
    if (column >= row.size()) fail("the row \"{}\" has no column {}", join(row, ","), column);
    return row[column];
}

TextList filledLines(std::string_view pattern, const TextMap& values) {
    if (pattern.starts_with('\n')) pattern.remove_prefix(1);
    // Cutting at each $ leaves plain text at even places and keys at odd ones: "a $x$ b" gives "a
    // ", "x" and " b". So a pattern can't hold a $ of its own, while one inside a value stays as
    // it is.
    TextList pieces = split(pattern, '$');
    for (std::size_t key = 1; key < pieces.size(); key += 2) pieces[key] = values.at(pieces[key]);
    // The split comes after the filling, so a value with a line break in it gives more than one
    // line.
    return split(join(pieces, ""), '\n');
}

void operator+=(TextList& lines, const TextList& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

TextList importLines() {
    return {"using System;", "using System.Collections.Generic;", "using Engine;", ""};
}

std::string textLiteral(std::string_view text) {
    return fmt::format("{:?}", text);
}

std::size_t vectorSize(std::string_view type) {
    return type == "Vector2" ? 2 : type == "Vector3" ? 3 : type == "Vector4" ? 4 : 0;
}

TextList vectorParts(const TextList& parts, std::size_t first, std::size_t size) {
    TextList taken;
    // Parts 7, 1, 2 with `first` 1 and `size` 3 give 1, 2, 0.
    for (std::size_t i = first; i < first + size; ++i) taken.push_back(i < parts.size() ? parts[i] : "0");
    return taken;
}

}  // namespace game::Commonfun
