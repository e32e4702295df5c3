/*
 * Each entry holds its declared variable twice, in the slot and beside it. Replacing changes the
 * slot alone, so restore can still put the declared one back.
 */
#include "engine/behavior/variables.h"

namespace engine {

void Variables::declare(const std::string& name, std::shared_ptr<Variable> variable) {
    if (entries_.contains(name)) fail("the variable \"{}\" is declared twice", name);
    entries_[name] = {std::make_shared<VariableSlot>(VariableSlot{variable}), variable};
}

std::shared_ptr<VariableSlot> Variables::slot(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.slot;
}

void Variables::setValue(std::string_view name, const std::any& value) {
    const auto found = slot(name);
    // Only an unknown name or an empty value is passed over; a value of the wrong type still
    // throws from set.
    if (found && value.has_value()) found->variable->set(value);
}

void Variables::replace(std::string_view name, std::shared_ptr<Variable> variable) {
    const auto found = slot(name);
    if (!found) fail("there is no variable \"{}\"", name);
    // Compares the concrete classes, so a task that looks for VariableOf<T> in its slot still
    // finds one afterwards.
    if (typeid(*found->variable) != typeid(*variable)) {
        fail("\"{}\" holds {}, not {}", name, found->variable->valueType(), variable->valueType());
    }
    found->variable = std::move(variable);
}

void Variables::restore() {
    for (auto& [name, entry] : entries_) {
        entry.declared->restore();
        entry.slot->variable = entry.declared;
    }
}

}  // namespace engine
