/*
 * Connects a task's fields to the values behind them. `parse` marks a field unset, binds it to the
 * slot of the tree variable named after "$", or hands the text on as a constant.
 */
#include "engine/behavior/task_field.h"

#include "engine/behavior/tree_registry.h"

namespace engine {

TaskField::TaskField(TreeTask* task, std::string_view name) : name_(name) {
    task->fields_.push_back(this);
}

VariableField::VariableField(TreeTask* task, std::string_view name, std::shared_ptr<Variable> own)
    : TaskField(task, name) {
    unbind(std::move(own));
}

void VariableField::unbind(std::shared_ptr<Variable> own) {
    // A new slot, as writing into the present one could change a variable that the tree shares.
    slot_ = std::make_shared<VariableSlot>(VariableSlot{std::move(own)});
    unset_ = false;
}

void VariableField::parse(std::string_view text, const Variables& variables) {
    unset_ = text == "(unset)";
    if (unset_) return;
    if (!text.starts_with('$')) return parseConstant(text);
    text.remove_prefix(1);
    // A second "$" escapes the first: "$$5" is the constant "$5".
    if (text.starts_with('$')) return parseConstant(text);

    const auto slot = variables.slot(text);
    if (!slot) fail("there is no variable \"{}\"", text);
    // Compares with the variable that the field has now, so it must come before the rebinding.
    checkType(*slot->variable);
    slot_ = slot;
}

void VariableField::checkType(const Variable& bound) const {
    if (typeid(bound) != typeid(*variable())) fail("it takes {}, not {}", variable()->valueType(), bound.valueType());
}

void AnyField::set(const std::any& value) {
    // An empty argument leaves the earlier value in place.
    if (variable() && value.has_value()) variable()->set(value);
}

void AnyField::parseConstant(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) fail("\"{}\" lacks its type, as in \"SharedFloat:2.5\"", text);
    unbind(global<TreeRegistry>().makeVariable(text.substr(0, colon)));
    variable()->parse(text.substr(colon + 1));
}

}  // namespace engine
