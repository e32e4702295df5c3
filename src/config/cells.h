// Structured values that fit in one cell of a table. `Parse` throws on malformed text, which fails the whole table,
// unless its comment names a fallback. A list is empty only when its cell was blank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/combat_types.h"
#include "engine/base/math.h"

namespace game {

// A cell that stands for one value, and converts to it.
template <class Value>
struct Cell {
    Value _data{};

    const Value& data() const { return _data; }
    operator const Value&() const { return _data; }
};

// The word of one grant formula, which stands for the present value in it: matlimit, matcd or mat.
std::string wordOfGrantFormula(std::string_view formula);

// Refuses a grant formula such as mat+30_matcd+0 that could never be worked out, naming the column and quoting the
// formula as the file has it. The game works it out only when it grants it, with the word replaced by the present
// holding, and then could name neither. A blank cell grants nothing, and passes.
void checkGrantFormula(std::string_view column, std::string_view text);

// 60_1
struct TransArrayInt : Cell<std::vector<int>> {
    static TransArrayInt Parse(std::string_view text);
};

// first#second; empty pieces are kept.
struct StringList : Cell<std::vector<std::string>> {
    static StringList Parse(std::string_view text);
};

// An app version as a number: 1.2.3 is 1.23, so 1.10 comes before 1.9. Blank is 0.
struct TransVersion {
    float _version = 0;

    static TransVersion Parse(std::string_view text);
    operator float() const { return _version; }
};

// red|green|blue, and optionally |alpha. Anything else is clear; a piece that is no number also logs an error.
struct ColorConfig {
    engine::Color _color = engine::kClear;

    static ColorConfig Parse(std::string_view text);
    operator engine::Color() const { return _color; }
};

// Hex digits, with or without "#". Anything else is white.
struct ColorHexConfig {
    engine::Color _color = engine::kWhite;

    static ColorHexConfig Parse(std::string_view text);
    operator engine::Color() const { return _color; }
};

// min|max or min:max
struct RangeIntConfig {
    engine::Vec2i _range{0};

    static RangeIntConfig Parse(std::string_view text);
    // Both ends are included.
    int GetRandomValue() const;
    operator engine::Vec2i() const { return _range; }
};

// 3_4; anything else is (0, 0).
struct IntPair {
    int Field1 = 0;
    int Field2 = 0;

    static IntPair Parse(std::string_view text, std::string_view separator = "_");
};

// 1.5_2.5; anything else, a single number included, is (0, 0).
struct FloatPair {
    float Field1 = 0;
    float Field2 = 0;

    static FloatPair Parse(std::string_view text);
};

// element:ratio
struct AttackResistanceInfo {
    AttackAttributeType Type = AttackAttributeType::None;
    float ResistanceRatio = 0;

    static AttackResistanceInfo Parse(std::string_view text);
};

// buff:ratio:attenuation, and optionally :max and :min.
struct BuffResistanceInfo {
    EnemyBuffType Type = EnemyBuffType::None;
    float DurationRatio = 0;
    float DurationRatioAttenuation = 0;
    float DurationRatioMax = 1;
    float DurationRatioMin = 0;

    static BuffResistanceInfo Parse(std::string_view text);
};

// enemy:count:delay. The delay counts from the group before, and must be whole seconds or the group never comes.
struct EnemyGroupInfo {
    int ID = 0;
    float Delay = 0;
    int Count = 0;

    static EnemyGroupInfo Parse(std::string_view text);
};

// enemy:x:y:delay
struct FixedEnemyInfo {
    int ID = 0;
    float Delay = 0;
    engine::Vec2 Position{0};

    static FixedEnemyInfo Parse(std::string_view text);
};

}  // namespace game
