/*
 * Wraps the engine's parsing and splitting for text from data, and owns a single string buffer for
 * building text. The buffer is a program-wide object, so a returned reference shows whatever the
 * latest call wrote; copy the text to keep it. Number lists go through the `transArr` functions,
 * with empty input caught here first.
 */
#include "util/string_extend.h"

#include "core/prelude.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"
#include "util/text_tools.h"

namespace game::StringExtend {
namespace {

struct SharedBuilder {
    SharedBuilder() { text.reserve(256); }

    std::string text;
};

}  // namespace

std::string& Builder() {
    return global<SharedBuilder>().text.erase();
}

// `arg` must not point into the shared buffer, because `assign` overwrites that before `arg` is
// read.
std::string& Append(std::string_view self, std::string_view arg) {
    // Not through Builder: `self` may be what the last call gave.
    return global<SharedBuilder>().text.assign(self).append(arg);
}

std::string& Append(std::string_view self, int arg) {
    return Append(self, std::to_string(arg));
}

float ToFloat(std::string_view self) {
    return parseFloat(self);
}

int ToInt(std::string_view self) {
    return parseInt(self);
}

std::vector<std::string> SplitStringToStringList(std::string_view sourceString, char splitChar) {
    // Splitting an empty text at a character would give one empty piece, not an empty list.
    if (sourceString.empty()) return {};
    return split(sourceString, splitChar);
}

// Needs no check for empty input, since empty pieces are dropped anyway.
std::vector<std::string> SplitStringToStringList(std::string_view sourceString, std::string_view splitString) {
    return split(sourceString, splitString, EmptyPieces::Drop);
}

std::vector<int> SplitStringToIntList(std::string_view sourceString, char splitChar) {
    // Without this, the single empty piece would reach the number parser and throw. "1,,2" still
    // throws for the same reason.
    if (sourceString.empty()) return {};
    return Tools::transArr(sourceString, splitChar);
}

std::vector<float> SplitStringToFloatList(std::string_view sourceString, char splitChar) {
    if (sourceString.empty()) return {};
    return Tools::transArrF(sourceString, splitChar);
}

}  // namespace game::StringExtend
