// The named values of one behaviour tree. A task's field is bound to a name's slot and not to the variable in it, so
// when a variable is replaced every task sees the new one.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/behavior/list_ref.h"

namespace engine {

class Variable {
public:
    virtual ~Variable() = default;

    virtual std::string_view valueType() const = 0;
    virtual std::any get() const = 0;
    // Throws for a value of another type.
    virtual void set(const std::any& value) = 0;
    // Reads the value that it starts with, and that `restore` brings back.
    virtual void parse(std::string_view text) = 0;
    virtual void restore() = 0;
};

template <class T>
class VariableOf final : public Variable {
public:
    explicit VariableOf(const T& initial = T()) : value(detached(initial)), initial_(initial) {}

    std::string_view valueType() const override { return typeName<T>(); }
    std::any get() const override { return value; }
    void restore() override { value = detached(initial_); }

    void set(const std::any& given) override {
        const T* typed = std::any_cast<T>(&given);
        if (!typed) fail("a variable of {} was given a value of another type", valueType());
        value = *typed;
    }

    void parse([[maybe_unused]] std::string_view text) override {
        if constexpr (TextReadable<T>) {
            fromText(text, initial_);
            restore();
        } else {
            fail("a {} can't be written as a constant", valueType());
        }
    }

    T value;

private:
    T initial_;
};

struct VariableSlot {
    std::shared_ptr<Variable> variable;
};

class Variables {
public:
    // Throws for a name that is taken.
    void declare(const std::string& name, std::shared_ptr<Variable> variable);
    // Null for an unknown name.
    std::shared_ptr<VariableSlot> slot(std::string_view name) const;

    // The value; null for an unknown name or a variable of another type.
    template <class T>
    T* find(std::string_view name) const {
        const auto found = slot(name);
        auto* typed = found ? dynamic_cast<VariableOf<T>*>(found->variable.get()) : nullptr;
        return typed ? &typed->value : nullptr;
    }

    // Senders address all trees of an object at once, so an unknown name is passed over, as is an empty value.
    void setValue(std::string_view name, const std::any& value);
    // Throws for an unknown name or a variable of another type.
    void replace(std::string_view name, std::shared_ptr<Variable> variable);
    // Back to the declared variables, with their first values.
    void restore();

private:
    struct Entry {
        std::shared_ptr<VariableSlot> slot;
        std::shared_ptr<Variable> declared;
    };

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
