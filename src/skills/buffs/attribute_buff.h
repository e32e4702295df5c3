// A buff that adds to one of its owner's attribute sums, on an enemy and on a hero alike.
#pragma once

#include "skills/buffs/buff.h"

namespace game {

template <class FieldType>
struct AttributeBuffData {
    float Duration = 0;
    FieldType Field{};
    float Value = 0;
    // "Superposition" is stacking. With a count above 0, each further application adds `SuperpositionValue`, that many
    // times; without, the higher value wins.
    int MaxSuperpositionCount = 0;
    float SuperpositionValue = 0;
};

template <class Base, class FieldType>
class AttributeBuff : public BuffWithData<Base, AttributeBuffData<FieldType>> {
public:
    void OnEnable() override { _superpositionCount = 0; }
    void OnAdded() override { changeSum(this->_buffData.Value); }
    void OnRemoved() override { changeSum(-this->_buffData.Value); }

    void MergeData(const AttributeBuffData<FieldType>& other) override {
        auto& data = this->_buffData;
        if (other.Field != data.Field) return;
        if (other.MaxSuperpositionCount > 0) {
            if (_superpositionCount >= other.MaxSuperpositionCount) return;
            ++_superpositionCount;
            data.Value += other.SuperpositionValue;
            changeSum(other.SuperpositionValue);
        } else if (other.Value > data.Value) {
            changeSum(other.Value - data.Value);
            data = other;
        }
        data.Duration = other.Duration;
    }

private:
    void changeSum(float by) {
        if (this->Owner) this->Owner->BuffSet().ChangeAttribute(this->_buffData.Field, by);
    }

    int _superpositionCount = 0;
};

}  // namespace game
