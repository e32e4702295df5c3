// Rows that say what a level brings.
#pragma once

#include "core/prelude.h"
#include "engine/assets/asset_ref.h"

namespace engine {
class Label;
}

namespace game {

// What a chest holds at a chest level, beyond what it holds at level 1.
class boxLvDesObj : public Component {
public:
    void init(int Lv);
    void fields(Fields& f) override;

    int linkId = 0;              // the shop's chest
    Handle<GameObject> desText;  // stands in for the icons at level 1
    Handle<GameObject> layout;
    AssetRef obj;  // the icon's template
};

// An attribute's value, and its increase if there is one.
class desAttObj : public Component {
public:
    void Set(float now, float add);
    void fields(Fields& f) override;

    Handle<Label> nowValue;
    Handle<Label> addValue;
};

}  // namespace game
