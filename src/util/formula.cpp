/*
 * Evaluates a formula without building a tree. CalcStr walks the text once and sorts it into
 * numbers and operations, calling itself for the inside of a bracket, so that a bracket counts as
 * one number. evaluate then folds the two lists, tightest operator first, until no operation is
 * left. An invalid expression inside a bracket is reported with the text of that bracket alone.
 */
#include "util/formula.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {
namespace {

using Operation = CalcOperation::Operation;

struct AddOperation : Operation {
    Decimal OperationResult(Decimal a, Decimal b) const override { return a + b; }
};

struct SubOperation : Operation {
    Decimal OperationResult(Decimal a, Decimal b) const override { return a - b; }
};

struct MultipOperation : Operation {
    int PrioRity() const override { return 98; }
    Decimal OperationResult(Decimal a, Decimal b) const override { return a * b; }
};

struct DivOperation : Operation {
    int PrioRity() const override { return 98; }
    Decimal OperationResult(Decimal a, Decimal b) const override { return a / b; }
};

// 97 puts it ahead of * and /: 10*7%4 is worked out as 10*(7%4), which gives 30.
struct ModOperation : Operation {
    int PrioRity() const override { return 97; }
    Decimal OperationResult(Decimal a, Decimal b) const override { return a % b; }
};

[[noreturn]] void failInvalid(std::string_view expression, std::string_view reason) {
    fail("\"{}\" is an invalid expression: {}", expression, reason);
}

std::unique_ptr<Operation> operationAt(std::string_view text, std::size_t position) {
    switch (text[position]) {
        case '+': return std::make_unique<AddOperation>();
        case '-': return std::make_unique<SubOperation>();
        case '*': return std::make_unique<MultipOperation>();
        case '/': return std::make_unique<DivOperation>();
        case '%': return std::make_unique<ModOperation>();
        default: failInvalid(text, fmt::format("character {} is no part of a formula", position + 1));
    }
}

// `text[opening]` must be the opening bracket, which takes the depth to 1. For (1+(2)) the depth
// is back at 0 at index 6.
std::size_t closingBracket(std::string_view text, std::size_t opening) {
    int depth = 0;
    for (std::size_t position = opening; position < text.size(); ++position) {
        if (text[position] == '(') ++depth;
        if (text[position] == ')' && --depth == 0) return position;
    }
    failInvalid(text, "a bracket is never closed");
}

// Operation i stands between the numbers i and i + 1.
struct Terms {
    std::vector<Decimal> numbers;
    std::vector<std::unique_ptr<Operation>> operations;
};

// Each round puts one result in place of two operands, so the lists shrink together and operation
// i stays between the numbers i and i + 1. In 2+3*4 the * goes first and leaves 2+12, then 14.
Decimal evaluate(Terms terms, std::string_view text) {
    auto& [numbers, operations] = terms;
    // Catches 2+ and also 2*-3, which has two operators for two numbers. Without this the fold
    // would read past the last number.
    if (!operations.empty() && numbers.size() <= operations.size()) failInvalid(text, "an operand is missing");
    while (!operations.empty()) {
        // The leftmost of those that bind tightest.
        const auto next = std::ranges::min_element(operations, {}, &Operation::PrioRity);
        const auto left = numbers.begin() + (next - operations.begin());
        *left = (*next)->OperationResult(left[0], left[1]);
        numbers.erase(left + 1);
        operations.erase(next);
    }
    return numbers.size() == 1 ? numbers.front() : 0;
}

}  // namespace

Decimal CalcOperation::CalcStr(std::string_view str) const {
    if (str.empty()) failInvalid(str, "it is empty");

    Terms terms;
    // The 0 makes a leading minus an ordinary subtraction: -3+5 becomes 0-3+5, which gives 2.
    if (str.front() == '-') terms.numbers.push_back(0);
    for (std::size_t position = 0; position < str.size();) {
        // Equals `position` when neither a digit nor a dot stands there, and the text's size when
        // the number runs to the end.
        const std::size_t numberEnd = std::min(str.find_first_not_of("0123456789.", position), str.size());
        if (numberEnd < str.size() && str[numberEnd] == '(') {
            // Digits right before a bracket are dropped: there is no implied multiplication.
            const std::size_t closing = closingBracket(str, numberEnd);
            terms.numbers.push_back(CalcStr(str.substr(numberEnd + 1, closing - numberEnd - 1)));
            position = closing + 1;
        } else if (numberEnd > position) {
            terms.numbers.push_back(Decimal::tryParse(str.substr(position, numberEnd - position)).value_or(0));
            position = numberEnd;
        } else {
            // A blank or a stray closing bracket lands here too, and operationAt throws for it.
            terms.operations.push_back(operationAt(str, position++));
        }
    }
    return evaluate(std::move(terms), str);
}

Decimal Tools::stringToFormula(std::string_view s) {
    constexpr CalcOperation cal;
    return cal.CalcStr(s);
}

}  // namespace game
