/*
 * Cuts, searches and parses text with the engine's string helpers. The list readers split first
 * and hand the pieces in order to one of the number parsers, and the digest functions hash first
 * and format last.
 */
#include "util/text_tools.h"

#include "core/prelude.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"

namespace game::Tools {
namespace {

// Empty text isn't special here: it yields one empty piece, which the parser rejects.
// `StringExtend` checks for it beforehand.
template <class T>
std::vector<T> parsePieces(std::string_view text, char separator, T (*parse)(std::string_view)) {
    std::vector<T> values;
    for (const std::string& piece : split(text, separator)) values.push_back(parse(piece));
    return values;
}

}  // namespace

bool Contains(std::string_view source, std::string_view toCheck, StringComparison comp) {
    if (comp == StringComparison::Ordinal) return contains(source, toCheck);
    return contains(toLower(source), toLower(toCheck));
}

std::string deleteStr(std::string_view s, std::string_view replaceStr) {
    // When nothing is found, `rfind` gives npos and `substr` then takes everything. "a_b_c" cut at
    // "_" gives "a_b".
    return std::string(s.substr(0, s.rfind(replaceStr)));
}

std::string deleteBeforeStr(std::string_view s, std::string_view replaceStr) {
    const auto start = s.find(replaceStr);
    return std::string(start == s.npos ? s : s.substr(start));
}

std::string setGetStr(std::string_view str) {
    return replaceAll(str, "\\n", "\n");
}

int StrToInt(std::string_view str) {
    return parseInt(str);
}

float StrToFloat(std::string_view str) {
    return parseFloat(str);
}

std::vector<int> transArr(std::string_view s, char x) {
    return parsePieces(s, x, StrToInt);
}

std::vector<float> transArrF(std::string_view s, char x) {
    return parsePieces(s, x, StrToFloat);
}

float tranLateVersion(std::string_view v) {
    const auto point = v.find('.');
    if (point == v.npos) return parseFloat(v);
    // Keeps the first point and drops the later ones: "1.10.2" becomes "1." plus "102", which is
    // 1.102.
    return parseFloat(std::string(v.substr(0, point + 1)) + replaceAll(v.substr(point + 1), ".", ""));
}

std::string GetMD5(std::string_view str) {
    return FormatMD5(md5(str));
}

std::string BuildFileMd5(const std::filesystem::path& filename) {
    const auto bytes = tryReadFile(filename);
    // Throws, so that an unreadable file can't pass for an empty one with a valid digest.
    if (!bytes) fail("Cannot read {}", filename.string());
    return GetMD5(*bytes);
}

// Doesn't hash. It expects the raw 16 bytes of a digest; use `GetMD5` for text.
std::string FormatMD5(std::string_view data) {
    return toHex(data);
}

}  // namespace game::Tools
