/*
 * Weighted picks walk the map twice: once to sum the weights, then again adding them up until the
 * running total reaches a random draw. The id functions both start from the bytes of a fresh GUID
 * and fold them into 64 bits.
 */
#include "util/random_tools.h"

#include <array>
#include <charconv>

#include "core/prelude.h"
#include "engine/base/crypto.h"
#include "engine/base/date_time.h"

namespace game::Tools {
namespace {

// At least 32 digits must be left once the dashes are gone; `at` throws when a pair would start
// past the end.
std::array<std::uint8_t, 16> newGuidBytes() {
    std::string digits = newGuid();
    std::erase(digits, '-');
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const char* pair = &digits.at(index * 2);
        std::from_chars(pair, pair + 2, bytes[index], 16);
    }
    return bytes;
}

}  // namespace

int RandomByDictionaryValue(const OrderedMap<int, int>& dictionary) {
    int sum = 0;
    for (const auto& [key, weight] : dictionary) sum += weight;
    // The end is exclusive, so sum + 1 lets the draw equal the sum. Weights 0 and 3 give draws 0
    // to 3: 0 picks the first key, 1 to 3 the second.
    const int draw = randomRange(0, sum + 1);
    int total = 0;
    for (const auto& [key, weight] : dictionary) {
        total += weight;
        if (total >= draw) return key;
    }
    logInfo("RandomByDictionaryValue没有找到对应的值返回0");
    return 0;
}

int getWishKey(const OrderedMap<int, wishArg>& wishDic) {
    int sum = 0;
    for (const auto& [key, choice] : wishDic) sum += choice.wish;
    // Weights 2, 0 and 3 give draws 0 to 4: 0 and 1 pick the first key, 2 to 4 the third.
    const int draw = randomRange(0, sum);
    int bound = 0;
    for (const auto& [key, choice] : wishDic) {
        bound += choice.wish;
        if (choice.wish != 0 && bound > draw) return key;
    }
    return -1;
}

std::string GenerateStringID() {
    std::uint64_t product = 1;
    // Adding 1 keeps a zero byte from wiping out the product, which wraps modulo 2^64.
    for (const std::uint8_t byte : newGuidBytes()) product *= byte + 1u;
    return fmt::format("{0:x}", product - static_cast<std::uint64_t>(DateTime::now().ticks()));
}

std::int64_t GenerateIntID() {
    const auto bytes = newGuidBytes();
    std::uint64_t id = 0;
    // The first GUID byte ends up lowest, and the id is negative when the top bit of the eighth is
    // set.
    for (int index = 7; index >= 0; --index) id = id << 8 | bytes[index];
    return static_cast<std::int64_t>(id);
}

}  // namespace game::Tools
