// The base of a component that displays the value on one key of the view-model bus.
#pragma once

#include <string>

#include "core/prelude.h"
#include "data/center/vm_manager.h"
#include "engine/scene/fields.h"

namespace game {

template <class T>
class VMBase : public Component {
public:
    void fields(Fields& f) override {
        f("_InitSet", _InitSet);
        f("_key", _key);
    }

    // Whether `OnValueInit` runs before the first frame.
    bool _InitSet = false;
    std::string _key;

protected:
    void awake() override { VMManager::On(_key, listener()); }
    void onDestroy() override { VMManager::Off(_key, listener()); }
    void start() override {
        if (_InitSet) OnValueInit();
    }

    virtual void OnValueInit() = 0;
    virtual void OnValueChanged(T oldValue, T newValue) = 0;

private:
    Action<T, T> listener() { return {this, &VMBase::OnValueChanged}; }
};

}  // namespace game
