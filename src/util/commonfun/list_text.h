// Lists in their compact notations, such as "mat=1_20|mat=4_5", read and written. Reading never fails; a piece that is
// no number counts as in conversions.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::Commonfun {

using TextList = std::vector<std::string>;

// Keeps empty pieces, but the empty text has none.
TextList SplitFromStringList(std::string_view str, std::string_view split);
// At each of the separators in turn.
TextList SplitArrayFromStringList(std::string_view str, const TextList& split);
// These two skip empty pieces.
std::vector<int> SplitFromList(std::string_view str, std::string_view split);
std::vector<float> SplitFromFloatList(std::string_view str, std::string_view split);

std::vector<int> ListStringToListInt(const TextList& list);
std::vector<float> ListStringToListFloat(const TextList& list);

// "a/b/c".
TextList StringToList(std::string_view str);
std::string ListToString(const TextList& list);
// "1_2_3".
std::string ListIntToString(const std::vector<int>& list);
std::string ListFloatToString(const std::vector<float>& list);
// "101".
std::vector<bool> StringToBoolList(std::string_view str);
std::string BoolListToString(const std::vector<bool>& list);

// The fields between commas. A quoted field may hold commas; there is no escape for a quote, and a line without a
// comma keeps its quotes.
TextList ResolveCSV(std::string_view str);

// The texts between pairs of tags, up to the first empty one. Only the first character of `tagLeft` is left out.
TextList ResolveStringToList(std::string_view source, std::string_view tagLeft, std::string_view tagRight);
// `content` gets what follows the last pair.
TextList ResolveStringToListRef(std::string_view source, std::string& content, std::string_view tagLeft,
                                std::string_view tagRight);

}  // namespace game::Commonfun
