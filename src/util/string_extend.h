// Reading numbers and lists from text. A piece that should be a number and isn't throws; an empty text is an empty
// list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::StringExtend {

// One buffer that everybody shares, emptied. What it holds is good only until the next call of these three.
std::string& Builder();
std::string& Append(std::string_view self, std::string_view arg);
std::string& Append(std::string_view self, int arg);

float ToFloat(std::string_view self);
int ToInt(std::string_view self);

// Splitting at a character keeps empty pieces; splitting at a text drops them.
std::vector<std::string> SplitStringToStringList(std::string_view sourceString, char splitChar);
std::vector<std::string> SplitStringToStringList(std::string_view sourceString, std::string_view splitString);
std::vector<int> SplitStringToIntList(std::string_view sourceString, char splitChar);
std::vector<float> SplitStringToFloatList(std::string_view sourceString, char splitChar);

}  // namespace game::StringExtend
