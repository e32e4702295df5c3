// What the generators of this folder share. Each of them gives a file of the content tooling as its lines; choosing
// paths and writing files is the caller's business. The running game calls none of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/commonfun/list_text.h"
#include "util/commonfun/map_text.h"

namespace game::Commonfun {

// Rows of cells. The first three describe the columns, and the data follows.
using Sheet = std::vector<TextList>;
enum SheetRow { kDescriptionRow, kNameRow, kTypeRow, kFirstDataRow };

// These two throw when there is no such row or cell.
const TextList& rowOf(const Sheet& sheet, std::size_t row);
const std::string& cellOf(const TextList& row, std::size_t column);

// The lines of a pattern, with each $key$ filled in. A line break that opens the pattern doesn't count.
TextList filledLines(std::string_view pattern, const TextMap& values = {});
void operator+=(TextList& lines, const TextList& more);

// The lines that every class file opens with.
TextList importLines();
// In quotes, with escapes.
std::string textLiteral(std::string_view text);

// 2, 3 or 4 for "Vector2" to "Vector4"; else 0.
std::size_t vectorSize(std::string_view type);
// That many of the parts from `first` on, "0" standing in for the missing ones.
TextList vectorParts(const TextList& parts, std::size_t first, std::size_t size);

}  // namespace game::Commonfun
