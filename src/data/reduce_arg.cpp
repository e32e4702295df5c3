/*
 * Turns list texts into entries, and guide triggers into three parallel lists. `splitReduce` cuts
 * a list at "|" and gives each piece to `parseEntry`, which reads the kind and id directly and
 * finds the count and the wish through `tokensOf`.
 */
#include "data/reduce_arg.h"

#include <algorithm>

#include "config/conditions.h"
#include "core/static_data.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"

namespace game {
namespace {

// Any of these opens a token, but `parseEntry` reads only those with "_" or ":" and drops the
// rest.
constexpr std::string_view kMarkers = "_:~^\"";
constexpr std::string_view kDigits = "0123456789";

// Reads a text from left to right.
struct Scanner {
    std::string_view text;
    std::size_t position = 0;

    // These step over the given characters, one or any number, and say whether there were any.
    bool skipOne(std::string_view characters) {
        if (position == text.size() || characters.find(text[position]) == characters.npos) return false;
        ++position;
        return true;
    }
    bool skipAll(std::string_view characters) {
        const std::size_t start = position;
        while (skipOne(characters)) continue;
        return position > start;
    }
};

// A token is a run of markers and a signed number, such as "_-1.5". Whatever stands between tokens is ignored.
std::vector<std::string_view> tokensOf(std::string_view body) {
    std::vector<std::string_view> tokens;
    Scanner scanner{body};
    // At the end the search sets the position to npos, which ends the loop.
    while ((scanner.position = body.find_first_of(kMarkers, scanner.position)) != body.npos) {
        const std::size_t start = scanner.position;
        scanner.skipAll(kMarkers);
        scanner.skipOne("+-");
        // Markers without a number give no token. The scanner has already passed them, so the
        // search still moves on.
        if (!scanner.skipAll(kDigits)) continue;

        // Tried on a copy, so that a point without digits stays out of the token: "_1.5" is taken
        // whole, while "_3.x" gives "_3".
        Scanner fraction = scanner;
        if (fraction.skipOne(".")) {
            fraction.skipOne("-");
            if (fraction.skipAll(kDigits)) scanner = fraction;
        }
        tokens.push_back(body.substr(start, scanner.position - start));
    }
    return tokens;
}

// For example, "mat=101_5:2" gives the kind "mat", the id 101, the count 5 from "_5" and the wish
// 2 from ":2". When two tokens set the same field, the later one wins. Text after a second "=" is
// ignored.
reduceArg parseEntry(std::string_view text) {
    // `body` and the tokens are views into these strings, so `pieces` has to outlive them.
    const std::vector<std::string> pieces = split(text, '=');
    if (pieces.size() < 2) fail("it has no \"=\"");
    const std::string_view body = pieces[1];

    reduceArg entry{.kind = pieces[0], .id = parseInt(body.substr(0, body.find('_')))};
    for (const std::string_view token : tokensOf(body)) {
        if (contains(token, "_"))
            entry.count = Decimal::parse(split(token, '_')[1]);
        else if (contains(token, ":"))
            entry.wish = parseInt(token.substr(token.find(':') + 1));
    }
    return entry;
}

}  // namespace

ReduceList CommonTools::splitReduce(std::string_view str, bool needChangeReduce) {
    if (str.empty()) return {};
    ReduceList list;
    for (const std::string& entry : split(str, '|')) {
        try {
            list.push_back(parseEntry(entry));
        } catch (const Error& error) {
            fail("The entry \"{}\" of the list \"{}\" is malformed: {}", entry, str, error.what());
        }
    }
    // The draw comes after the loop, so a list with a malformed entry throws before anything is
    // drawn.
    return needChangeReduce ? StaticData::Instance().ChangeReduce(list) : list;
}

// One index means one condition in all three lists: the header's example gives the types "mat101"
// and "levelopen", the symbols ">=" and ">=", and the numbers 1 and 3. Parts after the third are
// ignored.
guideDialogArgs CommonTools::splitAppear(std::string_view str) {
    guideDialogArgs conditions;
    for (const std::string& condition : split(str, '_')) {
        const std::vector<std::string> parts = split(condition, '|');
        if (parts.size() < 3) fail("The condition \"{}\" needs a type, a symbol and a number", condition);
        conditions.type.push_back(parts[0]);
        conditions.symbol.push_back(parts[1]);
        conditions.sendNum.push_back(parseInt(parts[2]));
    }
    return conditions;
}

}  // namespace game
