// Exact arithmetic on a text of numbers, + - * / % and brackets, for the formulas in the tables.
//
// The grammar has its quirks: % binds tighter than * and /, a minus is a sign only at the start of the text or of a
// bracket, a malformed number counts as 0, and there are no blanks.
#pragma once

#include <string_view>

#include "engine/base/decimal.h"

namespace game {

class CalcOperation {
public:
    // An operator with two operands. A lower priority binds tighter.
    class Operation {
    public:
        virtual ~Operation() = default;
        virtual int PrioRity() const { return priority; }
        virtual void setPrioRity(int value) { priority = value; }
        virtual engine::Decimal OperationResult(engine::Decimal /*a*/, engine::Decimal /*b*/) const { return 0; }

    private:
        int priority = 99;
    };

    // Throws for an invalid expression, a division by zero or an overflow.
    engine::Decimal CalcStr(std::string_view str) const;
};

namespace Tools {
engine::Decimal stringToFormula(std::string_view s);
}

}  // namespace game
