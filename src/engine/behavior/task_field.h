// The inputs and outputs of a tree task. A field enters its task's table as it is constructed, so one line gives its
// type, its name in tree files and its default, and a task inherits the fields of its bases:
//
//   SharedFloat Radius{this, "Radius", 1};        Radius="2.5", Radius="$reach" or Radius="(unset)"
//   Setting<bool> ClearList{this, "ClearList"};   a constant only
//
// `*field` is the value, and assigning to a field writes the value.
#pragma once

#include <string>

#include "engine/base/handle.h"
#include "engine/behavior/variables.h"

namespace engine {

class GameObject;
class TreeTask;

class TaskField {
public:
    TaskField(const TaskField&) = delete;
    TaskField& operator=(const TaskField&) = delete;

    std::string_view name() const { return name_; }
    virtual void parse(std::string_view text, const Variables& variables) = 0;

protected:
    TaskField(TreeTask* task, std::string_view name);
    ~TaskField() = default;

private:
    std::string_view name_;
};

template <class T>
class Setting final : public TaskField {
public:
    Setting(TreeTask* task, std::string_view name, const T& byDefault = T())
        : TaskField(task, name), value_(byDefault), default_(byDefault) {}

    const T& operator*() const { return value_; }
    void parse(std::string_view text, const Variables&) override { fromText(text, value_); }
    void reset() { value_ = default_; }

private:
    T value_;
    T default_;
};

// A field that is bound to a variable of the tree, or else has a variable of its own.
class VariableField : public TaskField {
public:
    // An unset field still reads as its default.
    bool isUnset() const { return unset_; }
    const std::shared_ptr<Variable>& variable() const { return slot_->variable; }
    void parse(std::string_view text, const Variables& variables) final;

protected:
    VariableField(TreeTask* task, std::string_view name, std::shared_ptr<Variable> own);
    ~VariableField() = default;

    void unbind(std::shared_ptr<Variable> own);
    virtual void parseConstant(std::string_view text) { variable()->parse(text); }
    virtual void checkType(const Variable& bound) const;

private:
    std::shared_ptr<VariableSlot> slot_;
    bool unset_ = false;
};

template <class T>
class SharedField final : public VariableField {
public:
    using Value = T;

    SharedField(TreeTask* task, std::string_view name, const T& byDefault = T())
        : VariableField(task, name, std::make_shared<VariableOf<T>>(byDefault)), default_(byDefault) {}

    T& operator*() const { return static_cast<VariableOf<T>&>(*variable()).value; }
    // Reaches through a handle or a list reference.
    auto* operator->() const {
        if constexpr (requires(T value) { value.operator->(); }) {
            return (**this).operator->();
        } else {
            return &**this;
        }
    }
    void operator=(const T& value) { **this = value; }

    // Leaves the tree's variable alone from now on.
    void hold(const T& value) { unbind(std::make_shared<VariableOf<T>>(value)); }
    void reset() { hold(default_); }

private:
    T default_;
};

// Takes a variable of any type. A constant names its type: "SharedFloat:2.5".
class AnyField final : public VariableField {
public:
    AnyField(TreeTask* task, std::string_view name) : VariableField(task, name, nullptr) {}

    // Empty when the field was not written.
    std::any get() const { return variable() ? variable()->get() : std::any(); }
    void set(const std::any& value);

private:
    void parseConstant(std::string_view text) override;
    void checkType(const Variable&) const override {}
};

template <class... Field>
void resetFields(Field&... fields) {
    (fields.reset(), ...);
}

using SharedBool = SharedField<bool>;
using SharedInt = SharedField<int>;
using SharedFloat = SharedField<float>;
using SharedString = SharedField<std::string>;
using SharedVector2 = SharedField<Vec2>;
using SharedVector3 = SharedField<Vec3>;
using SharedColor = SharedField<Color>;
using SharedGameObject = SharedField<Handle<GameObject>>;

}  // namespace engine
