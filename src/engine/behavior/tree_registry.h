// The tasks and the variable types that tree files may name. Nothing registers itself: the linker would drop it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/global.h"
#include "engine/behavior/tree_task.h"

namespace engine {

struct TreeRegistry {
    std::map<std::string, TreeTask* (*)(), std::less<>> tasks;
    std::map<std::string, Variable* (*)(), std::less<>> variableTypes;

    std::unique_ptr<TreeTask> makeTask(std::string_view name) const {
        const auto found = tasks.find(name);
        if (found == tasks.end()) fail("there is no task \"{}\"", name);
        return std::unique_ptr<TreeTask>(found->second());
    }

    std::shared_ptr<Variable> makeVariable(std::string_view type) const {
        const auto found = variableTypes.find(type);
        if (found == variableTypes.end()) fail("there is no variable type \"{}\"", type);
        return std::shared_ptr<Variable>(found->second());
    }
};

// Under their class names, after the prefix.
template <class... Tasks>
void registerTasks(const std::string& prefix = "") {
    auto& tasks = global<TreeRegistry>().tasks;
    ((tasks[prefix + std::string(typeName<Tasks>())] = []() -> TreeTask* { return new Tasks(); }), ...);
}

// registerVariableType<SharedFloat>("SharedFloat");
template <class Field>
void registerVariableType(const std::string& name) {
    global<TreeRegistry>().variableTypes[name] = []() -> Variable* { return new VariableOf<typename Field::Value>(); };
}

}  // namespace engine
